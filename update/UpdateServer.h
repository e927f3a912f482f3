#pragma once
// Where the update server is, with which account the program logs in and how the connection is
// encrypted. The program's own server and account are kept here and nowhere else;
// SCLERON_UPDATE_URL ("ftp://user:password@host:port" or "ftps://...") replaces them, for tests and
// for sites that run a mirror, and SCLERON_UPDATE_CA names a CA certificate file (PEM) that the
// server's certificate may also be checked against.
//
// "ftps://" insists on explicit TLS (AUTH TLS on the FTP port, the data connections encrypted as
// well) and fails when the server does not offer it. "ftp://" and the program's own server use
// TLS whenever the server offers it. Either way the server's certificate must be valid for its
// host name and issued by a CA of the system (or the named CA file).

#include <QString>

#include <optional>

enum class UpdateTls {
    IfOffered, // encrypted when the server offers it
    Required,  // never without encryption
};

struct SUpdateServer {
    QString host;
    int port = 21;
    QString user;
    QString password;
    UpdateTls tls = UpdateTls::IfOffered;
    // A CA certificate file (PEM) for a site's own server; empty: the system's CAs only.
    QString caFile;
};

SUpdateServer DefaultUpdateServer();
// "ftp://user:password@host[:port]" or "ftps://..."; nothing when the text is no such address.
std::optional<SUpdateServer> ParseUpdateUrl(const QString& url);
// SCLERON_UPDATE_URL when it is set, else the default, with SCLERON_UPDATE_CA. A set but malformed address gives a server
// without a host, so that connecting fails visibly instead of quietly using another server.
SUpdateServer UpdateServerFromEnvironment();

#pragma once
// Where the update server is and with which account the program logs in. The program's own
// server and account are kept here and nowhere else; SCLERON_UPDATE_URL
// ("ftp://user:password@host:port") replaces them, for tests and for sites that run a mirror.

#include <QString>

#include <optional>

struct SUpdateServer {
    QString host;
    int port = 21;
    QString user;
    QString password;
};

SUpdateServer DefaultUpdateServer();
// "ftp://user:password@host[:port]"; nothing when the text is no such address.
std::optional<SUpdateServer> ParseUpdateUrl(const QString& url);
// SCLERON_UPDATE_URL when it is set, else the default. A set but malformed address gives a server
// without a host, so that connecting fails visibly instead of quietly using another server.
SUpdateServer UpdateServerFromEnvironment();

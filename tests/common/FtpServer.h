#pragma once
// A real FTP server on 127.0.0.1 for a test (pyftpdlib through tests/common/ftp_server.py): it
// serves a folder read-only to one account on a free port the server picks itself, and is stopped
// when the object goes.
//
//   FtpServer ftp;
//   ASSERT_TRUE(ftp.Start(root.path()));
//   qputenv("SCLERON_UPDATE_URL", ftp.Url().toUtf8());

#include <QProcess>
#include <QString>
#include <QStringList>

class FtpServer {
public:
    static constexpr char kUser[] = "tester";
    static constexpr char kPassword[] = "secret";

    FtpServer() = default;
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    // extraArguments: the script's test knobs ("--extra-entry", "--truncate"). False with the
    // reason in *error when the server did not report its port within timeoutMs.
    bool Start(const QString& root, const QStringList& extraArguments = {}, QString* error = nullptr,
               int timeoutMs = 15000);
    void Stop();
    int Port() const { return port_; }
    // "ftp://user:password@127.0.0.1:port" (another password for a refused login).
    QString Url(const QString& password = QString::fromLatin1(kPassword)) const;

private:
    QProcess process_;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens (bound once, then released).
int UnusedLocalPort();

// A test CA and a server certificate for 127.0.0.1 it issued, made with the openssl tool in folder:
// "ca.pem", "server.pem", "server.key". The server's arguments for FtpServer::Start are
// {"--tls-cert", folder + "/server.pem", "--tls-key", folder + "/server.key"}.
bool MakeTestCertificates(const QString& folder, QString* error = nullptr);
QStringList TlsServerArguments(const QString& folder);

#include "AppTestEnvironment.h"

#include "common/TempDir.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class RegistryEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("SCLERON_REGISTRY", TestRegistryPath().toLocal8Bit());
        // No test writes into the user's own archive; archive tests name theirs.
        if (!qEnvironmentVariableIsSet("SCLERON_ARCHIVE_URL"))
            qputenv("SCLERON_ARCHIVE_URL", "off");
        // The program's background search must not leave this machine: port 1 refuses at once.
        if (qEnvironmentVariableIsEmpty("SCLERON_UPDATE_URL"))
            qputenv("SCLERON_UPDATE_URL", "ftp://nobody:none@127.0.0.1:1");
    }
    void TearDown() override { m_dir.reset(); }
    // A test program started by a test shares its parent's registry file.
    QString Path() const
    {
        if (qEnvironmentVariableIsSet("SCLERON_TEST_REGISTRY"))
            return qEnvironmentVariable("SCLERON_TEST_REGISTRY");
        return m_dir ? m_dir->filePath(QStringLiteral("registry")) : QString();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

RegistryEnvironment* const environment
    = static_cast<RegistryEnvironment*>(::testing::AddGlobalTestEnvironment(new RegistryEnvironment));
} // namespace

QString TestRegistryPath()
{
    return environment->Path();
}

void SetTestRegistry(const QByteArray& text)
{
    QFile::remove(TestRegistryPath());
    if (!text.isEmpty())
        WriteWholeFile(TestRegistryPath(), text);
}

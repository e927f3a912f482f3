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
        // The program's background search must not leave this machine: port 1 refuses at once.
        if (qEnvironmentVariableIsEmpty("SCLERON_UPDATE_URL"))
            qputenv("SCLERON_UPDATE_URL", "ftp://nobody:none@127.0.0.1:1");
    }
    void TearDown() override { m_dir.reset(); }
    QString Path() const { return m_dir ? m_dir->filePath(QStringLiteral("registry")) : QString(); }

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

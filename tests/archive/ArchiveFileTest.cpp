// Measurement files into the archive: whole or not at all, and scleron-cli's archive commands,
// also two of them importing the same files at once.
#include "ArchiveBackends.h"

#include "archive/Archive.h"
#include "archive/ArchiveImport.h"
#include "archive/StoreSeries.h"
#include "common/TempDir.h"
#include "data/MeasurementFile.h"
#include "data/MeasurementStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kT0 = 1'700'000'000;

// A version 3 measurement file of one tester with `seriesCount` series of `perSeries` impacts.
QByteArray TestFile(const QString& serial, int seriesCount, int perSeries, std::int64_t t0 = kT0)
{
    CMeasurementStore store;
    for (int s = 0; s < seriesCount; ++s) {
        std::vector<float> raws;
        for (int m = 0; m < perSeries; ++m)
            raws.push_back(480.0f + static_cast<float>((s * 7 + m * 3) % 60));
        ArchivedSeries series = TestSeries(serial, s + 1, t0 + s * 1000, raws, 2, 1);
        AppendToStore(store, series, s == 0);
    }
    return MeasurementFile::Serialize(store);
}

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class ArchiveFileTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        test = std::make_unique<CTestArchive>(GetParam());
        ASSERT_TRUE(test->Failure().isEmpty()) << qPrintable(test->Failure());
        archive = std::make_unique<CArchive>(test->Location());
        QString error;
        ASSERT_TRUE(archive->Open(&error)) << qPrintable(error);
    }

    QString File(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        WriteWholeFile(path, bytes);
        return path;
    }

    QProcessEnvironment Environment(const QString& url) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SCLERON_ARCHIVE_URL", url);
        env.insert("SCLERON_REGISTRY", folder.filePath("registry"));
        return env;
    }

    QProcess* StartCli(const QStringList& args, const QString& url)
    {
        auto* p = new QProcess;
        p->setProcessEnvironment(Environment(url));
        p->start(QStringLiteral(SCLERON_CLI), args);
        return p;
    }

    CliResult Cli(const QStringList& args, const QString& url = {})
    {
        std::unique_ptr<QProcess> p(StartCli(args, url.isNull() ? test->Url() : url));
        CliResult r;
        if (!p->waitForFinished(60000))
            p->kill();
        p->waitForFinished();
        r.exitCode = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
        r.out = p->readAllStandardOutput();
        r.err = p->readAllStandardError();
        return r;
    }

    int Count(const QString& table)
    {
        QSqlQuery q(archive->Database());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table));
        return q.next() ? q.value(0).toInt() : -1;
    }

    QTemporaryDir folder;
    std::unique_ptr<CTestArchive> test;
    std::unique_ptr<CArchive> archive;
};

TEST_P(ArchiveFileTest, AFileIsImportedWholeOrNotAtAll)
{
    const QByteArray good = TestFile("K2-0100", 3, 4);
    // Cut in the middle of the last series: the reader would keep what came before it.
    const QString cut = File("cut.hkp", good.left(good.size() - 40));
    const QString trailing = File("trailing.hkp", good + "12\t0\r\n");
    const QString unknown = File("v4.hkp", "4\r\n");
    for (const QString& path : {cut, trailing}) {
        const FileImport r = ImportFile(*archive, path);
        EXPECT_EQ(r.status, FileImport::Status::Malformed) << qPrintable(path);
    }
    EXPECT_EQ(ImportFile(*archive, unknown).status, FileImport::Status::UnknownVersion);
    EXPECT_EQ(ImportFile(*archive, folder.filePath("missing.hkp")).status, FileImport::Status::Unreadable);
    EXPECT_EQ(Count("series"), 0);
    EXPECT_EQ(Count("measurements"), 0);

    const QString path = File("good.hkp", good);
    FileImport r = ImportFile(*archive, path);
    ASSERT_EQ(r.status, FileImport::Status::Imported) << qPrintable(r.error);
    EXPECT_EQ(r.counts.newSeries, 3);
    EXPECT_EQ(r.counts.newMeasurements, 12);
    // The same file under another name adds a second origin, nothing else.
    r = ImportFile(*archive, File("copy.hkp", good));
    EXPECT_EQ(r.counts.newSeries + r.counts.newMeasurements, 0);

    std::vector<FoundSeries> found;
    QString error;
    ASSERT_TRUE(archive->Find({}, &found, &error));
    ASSERT_EQ(found.size(), 3u);
    ASSERT_EQ(found[0].origins.size(), 2u);
    EXPECT_EQ(found[0].origins[0].fileName, "good.hkp");
    EXPECT_EQ(found[0].origins[0].sha256, Sha256Text(good));
}

TEST_P(ArchiveFileTest, TwoProcessesImportingTheSameFilesEndWithOneCopy)
{
    QStringList files;
    for (int i = 0; i < 4; ++i)
        files << File(QStringLiteral("f%1.hkp").arg(i), TestFile(QStringLiteral("K2-02%1").arg(i), 20, 25));
    // Both import all four, in opposite orders, at the same time.
    QStringList reversed(files.rbegin(), files.rend());
    std::unique_ptr<QProcess> a(StartCli(QStringList{"archive", "import"} + files, test->Url()));
    std::unique_ptr<QProcess> b(StartCli(QStringList{"archive", "import"} + reversed, test->Url()));
    for (QProcess* p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
    EXPECT_EQ(Count("series"), 80);
    EXPECT_EQ(Count("measurements"), 2000);
}

TEST_P(ArchiveFileTest, CommandLineImportFindAndExport)
{
    const QString first = File("first.hkp", TestFile("K2-0300", 2, 3));
    const QString second = File("second.hkp", TestFile("K2-0301", 1, 2, kT0 + 86400 * 10));
    const QString bad = File("bad.hkp", "3\r\nKestrel 2\tK2\t1.0.0\r\n");

    CliResult r = Cli({"archive", "import", first, bad, second});
    EXPECT_EQ(r.exitCode, 1) << r.err.constData(); // one file not imported; the others are
    EXPECT_TRUE(r.err.contains("bad.hkp")) << r.err.constData();
    EXPECT_TRUE(r.out.contains("2 new series, 6 new measurements")) << r.out.constData();

    r = Cli({"archive", "find", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QJsonArray rows = QJsonDocument::fromJson(r.out).object().value("series").toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toObject().value("serial").toString(), "K2-0300");
    EXPECT_EQ(rows[0].toObject().value("measurements").toInt(), 3);
    EXPECT_EQ(rows[0].toObject().value("unit").toString(), "HV");
    EXPECT_EQ(rows[0].toObject().value("origins").toArray()[0].toObject().value("file").toString(), "first.hkp");

    r = Cli({"archive", "find", "--serial", "K2-0301", "--format", "csv", "--csv-dialect", "c"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    EXPECT_TRUE(lines[0].startsWith("id,tester,serial,firmware,series,first_time")) << lines[0].constData();
    EXPECT_EQ(r.out.count("K2-0301"), 1);

    r = Cli({"archive", "find", "--from", "2023-11-20", "--scale", "hv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_FALSE(r.out.contains("K2-0300"));
    EXPECT_TRUE(r.out.contains("K2-0301"));

    const QString exported = folder.filePath("out.hkp");
    r = Cli({"archive", "export", "--serial", "K2-0300", "-o", exported});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    CMeasurementStore back;
    bool whole = false;
    ASSERT_EQ(MeasurementFile::Load(back, exported, &whole), MeasurementFile::ReadResult::Read);
    EXPECT_TRUE(whole);
    ASSERT_EQ(back.series.GetSize(), 2);
    EXPECT_EQ(back.device.serialNumber, "K2-0300");
    CMeasurementStore original;
    MeasurementFile::Load(original, first);
    for (int s = 0; s < 2; ++s) {
        ASSERT_EQ(back.series[s]->Count(), original.series[s]->Count());
        for (int m = 0; m < original.series[s]->Count(); ++m) {
            EXPECT_EQ(back.series[s]->measurements[m]->time, original.series[s]->measurements[m]->time);
            EXPECT_EQ(back.series[s]->measurements[m]->value, original.series[s]->measurements[m]->value);
        }
    }

    struct ExitCase {
        QStringList args;
        QString url;
        int code;
    };
    const ExitCase exits[] = {
        {{"archive"}, test->Url(), 2},
        {{"archive", "import"}, test->Url(), 2},
        {{"archive", "find", "--verdict", "maybe"}, test->Url(), 2},
        {{"archive", "find", "--from", "yesterday"}, test->Url(), 2},
        {{"archive", "find", "--scale", "HX"}, test->Url(), 2},
        {{"archive", "export", "--serial", "K2-0300"}, test->Url(), 2},
        {{"archive", "export", "-o", folder.path()}, test->Url(), 5},
        {{"archive", "find"}, "off", 6},
        {{"archive", "find"}, "postgresql://someone:secret@127.0.0.1/db", 6},
        {{"archive", "find"}, "postgresql://postgres@127.0.0.1:1/none", 6},
    };
    for (const ExitCase& c : exits) {
        r = Cli(c.args, c.url);
        EXPECT_EQ(r.exitCode, c.code) << qPrintable(c.args.join(' ') + " with " + c.url) << r.err.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ArchiveFileTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const ::testing::TestParamInfo<Backend>& info) { return BackendName(info.param); });

} // namespace

// scleron-manual-shots: takes the pictures of the operating instructions from the program itself,
// in one language, without a display.
//
//   scleron-manual-shots LANG KESTREL_SIM DEMO.hkp TRANSLATIONS_DIR OUTPUT_DIR
//
// LANG is a language code of the Settings menu (ENG, DEU, FRA, ITA, ESP, PTB, RUS, CHS). The
// tester simulator plays the demo tester (a "Kestrel 2" holding DEMO.hkp); the program runs in a
// registry of its own with that language and tolerance limits for Vickers on steel, attaches the
// tester, opens the first series and writes, with the window at 1280 x 800:
//   main-window.png       the window with the tester, the table, its verdicts and the chart
//   device-settings.png   the device settings dialog
//   tolerance-limits.png  the tolerance limits dialog
// Exit code 0 when all three were written, 1 otherwise (the reason on standard error).

#include "app/App.h"
#include "app/ChildView.h"
#include "app/Language.h"
#include "app/MainFrame.h"
#include "app/ToleranceLimitsDialog.h"
#include "conversion/ConversionTypes.h"
#include "devicelink/DeviceLink.h"
#include "grid/GridCtrl.h"
#include "quality/LimitsSettings.h"
#include "resources/Registry.h"
#include "table/TableCommands.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <functional>

#include <sys/prctl.h>

namespace {

// Wide enough for every column of the table beside the chart.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

int Fail(const QString& why)
{
    std::fprintf(stderr, "scleron-manual-shots: %s\n", qPrintable(why));
    return 1;
}

// Runs the event loop until done() holds; false after timeoutMs.
bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// A little time for layouts and paint events to settle before a picture is taken.
void Settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool Save(QWidget* widget, const QDir& folder, const QString& name)
{
    Settle();
    return widget->grab().save(folder.filePath(name), "PNG");
}

// The simulator on a pseudo-terminal; its first line of output is the terminal's path.
class DemoTester {
public:
    ~DemoTester()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    QString Start(const QString& program, const QString& memory)
    {
        // The simulator ends with this program, however it ends, and never holds on to the
        // build's output.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, {QStringLiteral("--model"), QStringLiteral("kestrel2"), QStringLiteral("--serial"),
                                     QStringLiteral("K2-DEMO-0001"), QStringLiteral("--hkp"), memory});
        const QDeadlineTimer deadline(10000);
        while (!m_process.canReadLine() && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                break;
        }
        return m_process.canReadLine() ? QString::fromLocal8Bit(m_process.readLine()).trimmed() : QString();
    }

private:
    QProcess m_process;
};

// The registry of this run: the language, the program's key and the limits the pictures show.
bool PrepareRegistry(const QString& path, std::uint32_t language)
{
    qputenv("SCLERON_REGISTRY", path.toLocal8Bit());
    const QString key = QString::fromLatin1(Language::kSettingsKey);
    CRegistryKey settings;
    if (!Registry::CreateKey(RegistryRoot::CurrentUser, key)
        || !settings.Open(RegistryRoot::CurrentUser, key, RegistryAccess::Write)
        || !settings.WriteNumber(QString::fromLatin1(Language::kLanguageValue), language))
        return false;
    CToleranceTable limits;
    limits.Set({ScaleType::Vickers, MaterialIndex::FirstGroup}, {280.0f, 320.0f});
    return LimitsSettings::Save(limits);
}

int LanguageNumber(const QString& code)
{
    for (const Language::Entry& entry : Language::Table())
        if (code == QLatin1String(entry.code))
            return static_cast<int>(entry.number);
    return -1;
}

QWidget* VisibleDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits("QDialog"))
            return widget;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scleron"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: scleron-manual-shots LANG KESTREL_SIM DEMO.hkp TRANSLATIONS_DIR OUTPUT_DIR\n");
        return 2;
    }
    const int language = LanguageNumber(args[1]);
    if (language < 0)
        return Fail(QStringLiteral("unknown language %1").arg(args[1]));
    const QDir output(args[5]);
    if (!QDir().mkpath(output.path()))
        return Fail(QStringLiteral("cannot create %1").arg(output.path()));

    QTemporaryDir work;
    if (!work.isValid() || !PrepareRegistry(work.filePath(QStringLiteral("registry")), static_cast<std::uint32_t>(language)))
        return Fail(QStringLiteral("cannot write a registry in %1").arg(work.path()));
    DemoTester tester;
    const QString port = tester.Start(args[2], args[3]);
    if (port.isEmpty())
        return Fail(QStringLiteral("the tester simulator %1 did not start").arg(args[2]));
    qputenv("SCLERON_SERIAL_PORTS", port.toLocal8Bit());
    // The firmware check of the attached tester must not leave this machine: port 1 refuses at once.
    qputenv("SCLERON_UPDATE_URL", "ftp://nobody:none@127.0.0.1:1");

    int result = 0;
    {
        CSCLERONApp app;
        CSCLERONApp::Options options;
        options.languageFolders = {args[4]};
        options.updateService = false;
        options.showFrame = false;
        options.useWidgetPrompts = false; // nobody is there to answer: every question is cancelled
        if (!app.InitInstance(options))
            return Fail(QStringLiteral("the program did not start"));
        CMainFrame& frame = *app.MainFrame();
        CChildView& view = frame.View();
        frame.resize(kWidth, kHeight);
        frame.show();

        view.Connect();
        if (!WaitFor([&] { return view.Link().IsOpen() && view.Link().jobs == 0 && view.store.series.GetSize() > 0; }, 30000))
            return Fail(QStringLiteral("the demo tester was not attached"));

        // The first series open and chosen: its measurements, statistics, verdicts and chart.
        ToggleTableRow(view.store, 1);
        view.store.grid->SetFocusCell(1, 1);
        view.store.grid->SetSelectedRange(1, 0, 1, 8);
        frame.TableChanged();
        if (!Save(&frame, output, QStringLiteral("main-window.png")))
            result = Fail(QStringLiteral("main-window.png not written"));

        view.ShowDeviceSettings();
        QWidget* settings = nullptr;
        if (!WaitFor([&] { return (settings = VisibleDialog()) != nullptr; }, 5000)
            || !Save(settings, output, QStringLiteral("device-settings.png")))
            result = Fail(QStringLiteral("device-settings.png not written"));
        if (settings)
            settings->close();

        {
            // Gone before the frame, whose child it is.
            CToleranceLimitsDialog limits(view.store, view.Limits(), {ScaleType::Vickers, MaterialIndex::FirstGroup},
                                          &frame);
            limits.show();
            if (!Save(&limits, output, QStringLiteral("tolerance-limits.png")))
                result = Fail(QStringLiteral("tolerance-limits.png not written"));
        }

        app.ExitInstance();
    }
    return result;
}

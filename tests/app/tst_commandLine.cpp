#include "app/commandLine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(CommandLine::Action)

using Check = std::function<bool(const DialogPresets &)>;
Q_DECLARE_METATYPE(Check)

// What the command line asks for, read before any window exists; and the program's answer to
// it, as a user at a terminal sees it.
class tst_commandLine : public QObject {
    Q_OBJECT
private slots:
    void optionsPresetTheDialog_data();
    void optionsPresetTheDialog();
    void refusedCommandLines_data();
    void refusedCommandLines();
    void programAnswersWithoutAWindow_data();
    void programAnswersWithoutAWindow();
};

namespace {

CommandLine read(const QStringList &options)
{
    return CommandLine(QStringList{QStringLiteral("krellum")} + options);
}

} // namespace

void tst_commandLine::optionsPresetTheDialog_data()
{
    using Mode = DialogPresets::Mode;
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Check>("check");

    QTest::newRow("none: the dialog as it always was") << QStringList{} << Check([](const DialogPresets &p) {
        return !p.boardSize && !p.cellsToWin && !p.obstacles && !p.style && !p.playSounds && !p.player1 &&
               !p.player2 && !p.mode && !p.port && !p.address && !p.localName;
    });
    QTest::newRow("--size") << QStringList{"--size", "12"} << Check([](const DialogPresets &p) { return p.boardSize == "12"; });
    QTest::newRow("--size beyond its bound, for the dialog to correct") << QStringList{"--size", "99"}
                                                                        << Check([](const DialogPresets &p) { return p.boardSize == "99"; });
    QTest::newRow("--cells-to-win") << QStringList{"--cells-to-win", "5"}
                                    << Check([](const DialogPresets &p) { return p.cellsToWin == "5"; });
    QTest::newRow("--obstacles, a decimal") << QStringList{"--obstacles", "2.5"}
                                            << Check([](const DialogPresets &p) { return p.obstacles == "2.5"; });
    QTest::newRow("--style") << QStringList{"--style", "Walnut"} << Check([](const DialogPresets &p) { return p.style == "Walnut"; });
    QTest::newRow("--sounds") << QStringList{"--sounds"} << Check([](const DialogPresets &p) { return p.playSounds == true; });
    QTest::newRow("--mute") << QStringList{"--mute"} << Check([](const DialogPresets &p) { return p.playSounds == false; });
    QTest::newRow("--player1 and --player2") << QStringList{"--player1", "Ann", "--player2", "Bo b"}
                                             << Check([](const DialogPresets &p) { return p.player1 == "Ann" && p.player2 == "Bo b"; });
    QTest::newRow("--server") << QStringList{"--server"} << Check([=](const DialogPresets &p) { return p.mode == Mode::Server; });
    QTest::newRow("--client with its address and port")
        << QStringList{"--client", "--address", "10.1.2.3", "--port", "6000"}
        << Check([=](const DialogPresets &p) { return p.mode == Mode::Client && p.address == "10.1.2.3" && p.port == "6000"; });
    QTest::newRow("--name") << QStringList{"--name", "Druvo"} << Check([](const DialogPresets &p) { return p.localName == "Druvo"; });
}

void tst_commandLine::optionsPresetTheDialog()
{
    QFETCH(QStringList, options);
    QFETCH(Check, check);
    const CommandLine commandLine = read(options);
    QCOMPARE(commandLine.action(), CommandLine::Action::Play);
    QVERIFY(check(commandLine.presets()));
}

void tst_commandLine::refusedCommandLines_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");

    QTest::newRow("an unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("a size that is no number") << QStringList{"--size", "big"} << "The value of --size is not a number: 'big'.";
    QTest::newRow("a port that is no number") << QStringList{"--port", "50x"} << "The value of --port is not a number: '50x'.";
    QTest::newRow("a value missing") << QStringList{"--obstacles"} << "Missing value after '--obstacles'.";
    QTest::newRow("sounds and mute") << QStringList{"--sounds", "--mute"} << "--sounds and --mute contradict each other.";
    QTest::newRow("server and client") << QStringList{"--client", "--server"} << "--server and --client contradict each other.";
    QTest::newRow("an argument that is no option") << QStringList{"Walnut"} << "Unexpected argument 'Walnut'.";
}

void tst_commandLine::refusedCommandLines()
{
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    const CommandLine commandLine = read(options);
    QCOMPARE(commandLine.action(), CommandLine::Action::Refuse);
    QCOMPARE(commandLine.error(), error);
}

void tst_commandLine::programAnswersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");   // what it prints, on standard output or error
    QTest::addColumn<bool>("needsNoDisplay");

    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Krellum Version 0.2 Build 19\n" << true;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << "Krellum Version 0.2 Build 19\n" << true;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: " << true;
    QTest::newRow("an unknown option") << QStringList{"--size", "8", "--colour", "red"} << 2
                                       << "krellum: Unknown option 'colour'.\n" << true;
    QTest::newRow("a value that is no number") << QStringList{"--cells-to-win", "four"} << 2
                                              << "krellum: The value of --cells-to-win is not a number: 'four'.\n" << true;
    // The styles folder is known once the application is, but still before any window shows.
    QTest::newRow("a style that does not exist") << QStringList{"--style", "Nowhere"} << 2
                                                << "krellum: There is no style 'Nowhere' in " << false;
    QTest::newRow("--check-style of a folder with nothing in it") << QStringList{"--check-style", "."} << 1
                                                                << "cell.bmp: not used, drawn as the built-in style draws it: missing\n"
                                                                << true;
    QTest::newRow("--check-style of no folder") << QStringList{"--check-style", "nowhere"} << 2
                                               << "krellum: There is no folder 'nowhere'.\n" << true;
}

// The real program, mostly with no display: those command lines must be answered before
// anything would need one.
void tst_commandLine::programAnswersWithoutAWindow()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(bool, needsNoDisplay);
    QTemporaryDir elsewhere;
    QProcess program;
    program.setWorkingDirectory(elsewhere.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The X11 platform fails at once without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), needsNoDisplay ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);

    program.start(QStringLiteral(KRELLUM_PROGRAM), options);

    QVERIFY(program.waitForFinished(20'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString printed = QString::fromLocal8Bit(exitCode == 2 ? program.readAllStandardError() : program.readAllStandardOutput());
    QVERIFY2(printed.contains(output), qPrintable(printed));
}

QTEST_GUILESS_MAIN(tst_commandLine)
#include "tst_commandLine.moc"

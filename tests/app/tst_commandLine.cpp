// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "app/commandLine.h"
#include "app/terminalText.h"
#include "projectVersion.h"
#include "unshownCharacters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// Tests the command line at two levels. The first tests build CommandLine and call terminalText in
// this process, comparing presets, error texts and escaped strings. The later ones start the built
// program as a child process and compare its exit code and output, the last of them against the
// example in the README. They need the program at KRELLUM_PROGRAM with its styles folder beside
// it, and the source tree at KRELLUM_SOURCE_DIR.
Q_DECLARE_METATYPE(CommandLine::Action)

using Check = std::function<bool(const DialogPresets &)>;
// Lets a test table carry a function in a column, so that each row brings its own test of the
// presets it is about.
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
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
    void programAnswersWithoutAWindow_data();
    void programAnswersWithoutAWindow();
    void noDisplayIsToldInOneLine_data();
    void noDisplayIsToldInOneLine();
    void terminalSpeaksTheUsersLanguage_data();
    void terminalSpeaksTheUsersLanguage();
    void readmeShowsWhatTheStyleCheckPrints();
};

namespace {

CommandLine read(const QStringList &options)
{
    // The first entry stands where the program's own name goes, so the rows list only what a user
    // types after it.
    return CommandLine(QStringList{QStringLiteral("krellum")} + options);
}

// A name no terminal should see raw: it would retitle the window and turn the text red.
const QString hostileName = QStringLiteral("/x\x1b]0;PWNED\a\x1b[31m");
// Escape and bell become \e and \a, while the harmless characters between them stay readable.
const QString hostileNameShown = QStringLiteral("/x\\e]0;PWNED\\a\\e[31m");

} // namespace

void tst_commandLine::optionsPresetTheDialog_data()
{
    using Mode = DialogPresets::Mode;
    // The column names and types must match the QFETCH lines of the test, which look them up by
    // name.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Check>("check");

    // Without options no preset may be set at all; a default filled in here would already fail the
    // row.
    QTest::newRow("none: the dialog as it always was") << QStringList{} << Check([](const DialogPresets &p) {
        return !p.boardSize && !p.cellsToWin && !p.obstacles && !p.style && !p.playSounds && !p.player1 &&
               !p.player2 && !p.mode && !p.port && !p.address && !p.localName;
    });
    QTest::newRow("--size") << QStringList{"--size", "12"} << Check([](const DialogPresets &p) { return p.boardSize == "12"; });
    // Bounds are no matter for the command line: 99 is still a number, so the action is Play and
    // the value goes on unchanged.
    QTest::newRow("--size beyond its bound, for the dialog to correct") << QStringList{"--size", "99"}
                                                                        << Check([](const DialogPresets &p) { return p.boardSize == "99"; });
    // Numbers are read as the dialog reads a box, and preset as the number read.
    QTest::newRow("--size in hexadecimal") << QStringList{"--size", "&H10"}
                                           << Check([](const DialogPresets &p) { return p.boardSize == "16"; });
    // Octal 17 is 1 × 8 + 7 = 15.
    QTest::newRow("--size in octal") << QStringList{"--size", "&o17"} << Check([](const DialogPresets &p) { return p.boardSize == "15"; });
    // Reading stops at the first character that cannot continue the number. Compare \"x50\" among
    // the refused rows, where no number comes before the letter.
    QTest::newRow("--size with letters after it") << QStringList{"--size", "12abc"}
                                                  << Check([](const DialogPresets &p) { return p.boardSize == "12"; });
    // Blanks are skipped even between digits, so this is twelve and not one.
    QTest::newRow("--size with blanks inside") << QStringList{"--size", " 1 2 "}
                                               << Check([](const DialogPresets &p) { return p.boardSize == "12"; });
    // This row also covers the form with an equals sign. The preset is the number written out,
    // 1000, and not the text typed.
    QTest::newRow("--size with an exponent") << QStringList{"--size=1e3"}
                                             << Check([](const DialogPresets &p) { return p.boardSize == "1000"; });
    // The word after --obstacles is its value even though it begins with a dash; it must not be
    // taken for a short option.
    QTest::newRow("--obstacles below zero") << QStringList{"--obstacles", "-5"}
                                            << Check([](const DialogPresets &p) { return p.obstacles == "-5"; });
    QTest::newRow("--port with a unit after it") << QStringList{"--port", "5011/tcp"}
                                                 << Check([](const DialogPresets &p) { return p.port == "5011"; });
    // The value fits a double, so it is accepted; its text gains a plus sign because it is written
    // anew from the number.
    QTest::newRow("--port beyond 32 bits, for the dialog to hold") << QStringList{"--port", "1e300"}
                                                                   << Check([](const DialogPresets &p) { return p.port == "1e+300"; });
    QTest::newRow("--cells-to-win") << QStringList{"--cells-to-win", "5"}
                                    << Check([](const DialogPresets &p) { return p.cellsToWin == "5"; });
    QTest::newRow("--obstacles, a decimal") << QStringList{"--obstacles", "2.5"}
                                            << Check([](const DialogPresets &p) { return p.obstacles == "2.5"; });
    QTest::newRow("--style") << QStringList{"--style", "Walnut"} << Check([](const DialogPresets &p) { return p.style == "Walnut"; });
    QTest::newRow("--sounds") << QStringList{"--sounds"} << Check([](const DialogPresets &p) { return p.playSounds == true; });
    QTest::newRow("--mute") << QStringList{"--mute"} << Check([](const DialogPresets &p) { return p.playSounds == false; });
    // The blank inside \"Bo b\" belongs to one argument and must survive.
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
    // Comes before the presets, so that a row refused by mistake fails here and not in its check.
    QCOMPARE(commandLine.action(), CommandLine::Action::Play);
    QVERIFY(check(commandLine.presets()));
}

void tst_commandLine::refusedCommandLines_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");

    QTest::newRow("an unknown option") << QStringList{"--bogus"} << "Unknown option '--bogus'.";
    // The message quotes the whole word as typed, value included.
    QTest::newRow("an unknown option with a value") << QStringList{"--bogus=1"} << "Unknown option '--bogus=1'.";
    QTest::newRow("an unknown option without a name") << QStringList{"--=1"} << "Unknown option '--=1'.";
    // The first --bogus is the value of --player1 and only the second is an option, so the message
    // names it once and in the singular.
    QTest::newRow("an unknown option after a value that looks like it")
        << QStringList{"--player1", "--bogus", "--bogus"} << "Unknown option '--bogus'.";
    // Short options written together are reported as the one word typed, not letter by letter.
    QTest::newRow("unknown short options in one word") << QStringList{"-xz"} << "Unknown option '-xz'.";
    // A known letter does not save the word: -h alone would be fine, but -hq is refused as a
    // whole.
    QTest::newRow("a known short option beside an unknown one") << QStringList{"-hq"} << "Unknown option '-hq'.";
    // With more than one the message turns to the plural and keeps the order of the command line,
    // long and short options mixed.
    QTest::newRow("several unknown options") << QStringList{"--a", "-q", "--b=2"} << "Unknown options '--a', '-q', '--b=2'.";
    // U+009B is the single-character form of escape and bracket, so it has to be escaped too;
    // having no letter of its own, it appears by its code.
    QTest::newRow("an unknown option with control characters")
        << QStringList{"--x\x1b[2J\u009b"} << "Unknown option '--x\\e[2J\\x9b'.";
    QTest::newRow("a size that is no number") << QStringList{"--size", "big"} << "The value of --size is not a number: 'big'.";
    QTest::newRow("a port that is no number") << QStringList{"--port", "x50"} << "The value of --port is not a number: 'x50'.";
    // An empty value is present but no number, which is a different error from the missing value
    // of --obstacles further down.
    QTest::newRow("a value that is empty") << QStringList{"--size="} << "The value of --size is not a number: ''.";
    QTest::newRow("a sign alone") << QStringList{"--size", "-"} << "The value of --size is not a number: '-'.";
    QTest::newRow("a point alone") << QStringList{"--size", "."} << "The value of --size is not a number: '.'.";
    // The prefix alone is no number: z is not a hexadecimal digit, so nothing is left to read.
    QTest::newRow("a hexadecimal prefix without digits") << QStringList{"--size", "&Hz"}
                                                         << "The value of --size is not a number: '&Hz'.";
    // nan and inf are words that C's own number parsing accepts; here they must count as no
    // number.
    QTest::newRow("nan") << QStringList{"--size", "nan"} << "The value of --size is not a number: 'nan'.";
    QTest::newRow("inf") << QStringList{"--cells-to-win", "inf"} << "The value of --cells-to-win is not a number: 'inf'.";
    // A double ends near 1.8e308. 1e999 is written as a number but has no finite value, hence the
    // other wording.
    QTest::newRow("a number too large for a double") << QStringList{"--obstacles", "1e999"}
                                                     << "The value of --obstacles is not a finite number: '1e999'.";
    // 300 digits F make nearly 16 to the power of 300, about 1e361; a double holds less than 16 to
    // the power of 256.
    QTest::newRow("a hexadecimal number too large for a double") << QStringList{"--port", "&H" + QString(300, u'F')}
        << "The value of --port is not a finite number: '&H" + QString(300, u'F') + "'.";
    QTest::newRow("a value with control characters") << QStringList{"--size", "\x1b]0;x\a"}
                                                     << "The value of --size is not a number: '\\e]0;x\\a'.";
    QTest::newRow("a value missing") << QStringList{"--obstacles"} << "Missing value after '--obstacles'.";
    QTest::newRow("sounds and mute") << QStringList{"--sounds", "--mute"} << "--sounds and --mute contradict each other.";
    // The message has a fixed order: --server comes first although the row gives --client first.
    QTest::newRow("server and client") << QStringList{"--client", "--server"} << "--server and --client contradict each other.";
    QTest::newRow("an argument that is no option") << QStringList{"Walnut"} << "Unexpected argument 'Walnut'.";
    // Unlike in longer output, a line feed is escaped here, so that the message stays on one line.
    QTest::newRow("an argument with a line feed") << QStringList{"a\nb"} << "Unexpected argument 'a\\nb'.";
}

void tst_commandLine::refusedCommandLines()
{
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    const CommandLine commandLine = read(options);
    // The action is compared first: an accepted command line fails here, before its error text is
    // looked at.
    QCOMPARE(commandLine.action(), CommandLine::Action::Refuse);
    QCOMPARE(commandLine.error(), error);
}

void tst_commandLine::controlCharactersAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::addColumn<QString>("linesKept");

    QTest::newRow("plain text, a backslash and letters beyond ASCII")
        << "C:\\Düsseldorf × 3" << "C:\\Düsseldorf × 3" << "C:\\Düsseldorf × 3";
    QTest::newRow("a terminal's title and colour") << hostileName << hostileNameShown << hostileNameShown;
    QTest::newRow("the characters C names") << "\a\b\t\v\f\r" << "\\a\\b\\t\\v\\f\\r" << "\\a\\b\\t\\v\\f\\r";
    QTest::newRow("a line feed") << "one\ntwo" << "one\\ntwo" << "one\ntwo";
    QTest::newRow("others by their code") << QString::fromUtf16(u"\x01\x1f\x7f\x80\x9b\x9f")
                                          << "\\x01\\x1f\\x7f\\x80\\x9b\\x9f" << "\\x01\\x1f\\x7f\\x80\\x9b\\x9f";
    const QString turned = QString::fromUtf16(u"Bob:\t\u202eevil.exe txt\u202c");
    const QString turnedShown = QStringLiteral("Bob:\\t\\u202eevil.exe txt\\u202c");
    QTest::newRow("a name turned round by a right-to-left override") << turned << turnedShown << turnedShown;
    const QString bidiControls = QString::fromUtf16(u"\u061c\u200e\u200f\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069");
    const QString bidiControlsShown = QStringLiteral("\\u061c\\u200e\\u200f\\u202a\\u202b\\u202c\\u202d\\u202e"
                                                     "\\u2066\\u2067\\u2068\\u2069");
    QTest::newRow("every bidirectional control") << bidiControls << bidiControlsShown << bidiControlsShown;
    QTest::newRow("line and paragraph separators") << QString::fromUtf16(u"one\u2028two\u2029")
                                                   << "one\\u2028two\\u2029" << "one\\u2028two\\u2029";
    const QString hidden = QString::fromUtf16(u"a\u00adb\u200bc\u200dd\u2060e\ufeff");
    const QString hiddenShown = QStringLiteral("a\\u00adb\\u200bc\\u200dd\\u2060e\\ufeff");
    QTest::newRow("format characters that show nothing") << hidden << hiddenShown << hiddenShown;
    const QString tags = QString::fromUtf16(u"flag\U000E0001\U000E0067\U0001D173");
    const QString tagsShown = QStringLiteral("flag\\U000e0001\\U000e0067\\U0001d173");
    QTest::newRow("format characters beyond 16 bits") << tags << tagsShown << tagsShown;
    const QString letters = QString::fromUtf16(u"\u05e9\u05dc\u05d5\u05dd \U0001F600 \U00020000");
    QTest::newRow("right-to-left letters and characters beyond 16 bits stay") << letters << letters << letters;
}

void tst_commandLine::controlCharactersAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QFETCH(QString, linesKept);
    QCOMPARE(terminalText(text), escaped);
    QCOMPARE(terminalText(text, LineFeeds::Kept), linesKept);
    QCOMPARE(terminalText(escaped), escaped);   // an escape is left as it is
}

void tst_commandLine::programAnswersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");   // what it prints, on standard output or error

    const QString version = QStringLiteral("Krellum ") + projectVersionText() + QLatin1Char('\n');
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: ";
    QTest::newRow("an unknown option") << QStringList{"--size", "8", "--colour", "red"} << 2
                                       << "krellum: Unknown option '--colour'.\n";
    QTest::newRow("an unknown option with control characters") << QStringList{"--" + hostileName} << 2
                                                               << "krellum: Unknown option '--" + hostileNameShown + "'.\n";
    QTest::newRow("an unknown option turned round by a right-to-left override")
        << QStringList{QString::fromUtf16(u"--\u202eevil\u2028")} << 2 << "krellum: Unknown option '--\\u202eevil\\u2028'.\n";
    QTest::newRow("a value that is no number") << QStringList{"--cells-to-win", "four"} << 2
                                              << "krellum: The value of --cells-to-win is not a number: 'four'.\n";
    QTest::newRow("a style that does not exist") << QStringList{"--style", "Nowhere"} << 2
                                                << "krellum: There is no style 'Nowhere' in ";
    QTest::newRow("a style that does not exist, among those that do") << QStringList{"--style", "Nowhere"} << 2
        << ". The installed styles are Default, Contrast, Neon, Walnut.\n";
    QTest::newRow("a style with control characters") << QStringList{"--style", hostileName} << 2
                                                     << "There is no style '" + hostileNameShown + "' in ";
    QTest::newRow("--check-style of a folder with nothing in it") << QStringList{"--check-style", "."} << 1
                                                                << "cell.bmp: not used, drawn as the built-in style draws it: missing\n";
    QTest::newRow("--check-style ends with a summary and a way to make a file that is used")
        << QStringList{"--check-style", "."} << 1
        << "no.wav: not played, silent: missing\n0 of 9 files used; 9 drawn or played as in the built-in style\n"
           "To make a file that is used, save a picture as a 140 × 140 BMP, 24 bits, and a sound as a PCM WAV, 16 bits\n";
    QTest::newRow("--check-style of an installed style, by its name, as --style takes it")
        << QStringList{"--check-style", "Walnut"} << 0 << "cell.bmp: used as it is (140 × 140)\n";
    QTest::newRow("--check-style of an installed style, by its path")
        << QStringList{"--check-style", QFileInfo(QStringLiteral(KRELLUM_PROGRAM)).path() + "/styles/Neon"} << 0
        << "\n9 of 9 files used\n";
    QTest::newRow("--check-style of the drawn style") << QStringList{"--check-style", "Default"} << 2
        << "krellum: The style 'Default' is drawn by the program and has no files to check.\n";
    QTest::newRow("--check-style of neither a style nor a folder") << QStringList{"--check-style", "nowhere"} << 2
        << "krellum: There is no style or folder 'nowhere'. The installed styles are Default, Contrast, Neon, Walnut.\n";
    QTest::newRow("--check-style of no folder") << QStringList{"--check-style", "./nowhere"} << 2
                                               << "krellum: There is no folder './nowhere'.\n";
    QTest::newRow("--check-style of a file") << QStringList{"--check-style", QStringLiteral(KRELLUM_PROGRAM)} << 2
                                            << "' is not a folder.\n";
    QTest::newRow("--check-style of a folder with control characters in its name")
        << QStringList{"--check-style", hostileName} << 2 << "krellum: There is no folder '" + hostileNameShown + "'.\n";
    QTest::newRow("--check-style of a folder whose name is longer than the system takes")
        << QStringList{"--check-style", "./" + QString(300, u'a')} << 2 << "': path too long.\n";
    QTest::newRow("--check-style of a folder whose path is longer than the system takes")
        << QStringList{"--check-style", QString("./abcdefg").repeated(600)} << 2 << "': path too long.\n";
}

// The environment of a terminal without a display, with the platform given and, for
// Wayland's, a runtime folder of its own, which holds no display's socket.
QProcessEnvironment withoutDisplay(const QString &platform, const QTemporaryDir &runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

// The real program with no display: those command lines must be answered before anything
// would need one.
void tst_commandLine::programAnswersWithoutAWindow()
{
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QTemporaryDir elsewhere;
    QProcess program;
    program.setWorkingDirectory(elsewhere.path());
    // The X11 platform fails at once without a display.
    program.setProcessEnvironment(withoutDisplay(QStringLiteral("xcb"), elsewhere));

    program.start(QStringLiteral(KRELLUM_PROGRAM), options);

    QVERIFY(program.waitForFinished(20'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());
    const QString &printed = exitCode == 2 ? standardError : standardOutput;
    QVERIFY2(printed.contains(output), qPrintable(printed));
    QVERIFY2(!holdsUnshownCharacter(standardOutput + standardError, LineFeeds::Kept), qPrintable(terminalText(printed)));
}

void tst_commandLine::noDisplayIsToldInOneLine_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");   // DISPLAY, when set
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("line");

    const QString noDisplay =
        QStringLiteral("krellum: There is no display to show the game on; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).\n");
    QTest::newRow("X11") << "xcb" << QString() << QStringList{} << noDisplay;
    QTest::newRow("Wayland") << "wayland" << QString() << QStringList{} << noDisplay;
    QTest::newRow("a game preset on the command line") << "xcb" << QString() << QStringList{"--size", "8"} << noDisplay;
    QTest::newRow("a display that is not running")
        << "xcb" << ":4711" << QStringList{}
        << "krellum: The display could not be opened (DISPLAY ':4711', QT_QPA_PLATFORM 'xcb'); set DISPLAY (X11) or "
           "WAYLAND_DISPLAY (Wayland) to one that is running.\n";
}

// Where the game cannot open a window, it says so in one line, what to set included, and
// ends with status 1: no abort, and none of the window system's own lines.
void tst_commandLine::noDisplayIsToldInOneLine()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QStringList, options);
    QFETCH(QString, line);
    QTemporaryDir elsewhere;
    QProcess program;
    program.setWorkingDirectory(elsewhere.path());
    QProcessEnvironment environment = withoutDisplay(platform, elsewhere);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(environment);

    program.start(QStringLiteral(KRELLUM_PROGRAM), options);

    QVERIFY(program.waitForFinished(20'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), line);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

void tst_commandLine::terminalSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("settings");   // the locale's variables, as NAME=value
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("printed");        // on standard error, or for --help standard output

    const QStringList misspelt{"--sise"};
    const QString english = QStringLiteral("krellum: Unknown option '--sise'.\nTry 'krellum --help' for the options.\n");
    const QString german = QStringLiteral("krellum: Unbekannte Option '--sise'.\nDie Optionen zeigt dir 'krellum --help'.\n");
    const QString french =
        QStringLiteral("krellum: Option inconnue : '--sise'.\nEssayez « krellum --help » pour voir les options.\n");
    QTest::newRow("no locale set") << QStringList{} << misspelt << english;
    QTest::newRow("C locale") << QStringList{"LC_ALL=C"} << misspelt << english;
    QTest::newRow("English") << QStringList{"LANG=en_GB.UTF-8"} << misspelt << english;
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << misspelt << german;
    QTest::newRow("LC_MESSAGES before LANG") << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << misspelt
                                             << french;
    QTest::newRow("LC_ALL before LC_MESSAGES") << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}
                                               << misspelt << german;
    QTest::newRow("LANGUAGE, a list") << QStringList{"LANGUAGE=es:fr:de", "LANG=de_DE.UTF-8"} << misspelt << french;
    QTest::newRow("English first in LANGUAGE") << QStringList{"LANGUAGE=en:de", "LANG=de_DE.UTF-8"} << misspelt
                                               << english;
    QTest::newRow("--help") << QStringList{"LANGUAGE=fr"} << QStringList{"--help"}
                            << QStringLiteral("\n  -h, --help               Affiche les options et quitte.\n");
    QTest::newRow("no display") << QStringList{"LANGUAGE=de"} << QStringList{}
                                << QStringLiteral("krellum: Es gibt keine Anzeige, auf der das Spiel erscheinen kann; "
                                                  "setze DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland).\n");
}

// The program's lines at a terminal in the language the locale's variables choose, as Qt
// reads them: LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
void tst_commandLine::terminalSpeaksTheUsersLanguage()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, options);
    QFETCH(QString, printed);
    QTemporaryDir elsewhere;
    QProcessEnvironment environment = withoutDisplay(QStringLiteral("xcb"), elsewhere);
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess program;
    program.setWorkingDirectory(elsewhere.path());
    program.setProcessEnvironment(environment);

    program.start(QStringLiteral(KRELLUM_PROGRAM), options);

    QVERIFY(program.waitForFinished(20'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    if (options == QStringList{"--help"}) {
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains(printed), qPrintable(help));
    } else {
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), printed);
    }
}

// The README's example of --check-style, made as it says: Walnut with a PNG as o.bmp and no
// no.wav. Its lines are the program's own.
void tst_commandLine::readmeShowsWhatTheStyleCheckPrints()
{
    QFile readme(QStringLiteral(KRELLUM_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    // The four blanks are the README's indent for a code block. With the line feed included, the
    // text after the match begins at the first line of output.
    const QString command = QStringLiteral("    $ krellum --check-style ./my-style\n");
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(command);
    QVERIFY(start >= 0);
    QStringList example;
    // The example ends at the first line without the indent, and an empty line ends it too.
    for (const QString &line : text.mid(start + command.size()).split(u'\n')) {
        if (!line.startsWith(QLatin1String("    ")))
            break;
        example << line.mid(4);
    }
    QTemporaryDir folder;
    const QString style = folder.filePath(QStringLiteral("my-style"));
    const QString walnut = QFileInfo(QStringLiteral(KRELLUM_PROGRAM)).path() + QStringLiteral("/styles/Walnut/");
    QVERIFY(QDir().mkdir(style));
    // Copying all files keeps the example true to Walnut, apart from the two changes below.
    for (const QString &file : QDir(walnut).entryList(QDir::Files))
        QVERIFY(QFile::copy(walnut + file, style + u'/' + file));
    // Removing o.bmp first also proves that Walnut had one, so the PNG takes the place of a real
    // file.
    QVERIFY(QFile::remove(style + QStringLiteral("/no.wav")) && QFile::remove(style + QStringLiteral("/o.bmp")));
    // The format given wins over the suffix, so this is a PNG under a bitmap's name. Its size is
    // the usual 140 × 140 and its pixels are left unset, as only the file format matters here.
    QVERIFY(QImage(140, 140, QImage::Format_RGB32).save(style + QStringLiteral("/o.bmp"), "PNG"));

    QProcess program;
    program.setWorkingDirectory(folder.path());
    // The folder is given just as in the README, relative to the working directory, so that any
    // line naming it reads the same.
    program.start(QStringLiteral(KRELLUM_PROGRAM), {QStringLiteral("--check-style"), QStringLiteral("./my-style")});

    QVERIFY(program.waitForFinished(20'000));
    // The missing sound and the PNG are enough to make the check end with 1.
    QCOMPARE(program.exitCode(), 1);
    // The output ends with a line feed, which would leave an empty last entry that the example
    // does not have.
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), example);
}

// Runs the tests without a GUI application, so this program needs no display either; QImage works
// without one.
QTEST_GUILESS_MAIN(tst_commandLine)
#include "tst_commandLine.moc"

// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/numbers.h"

#include <QTest>

#include <cstdint>
#include <limits>

// Pins down readNumber and roundedTo with tables of inputs and results. readNumber takes the
// number a text begins with and ignores what follows it, giving 0 where there is none; roundedTo
// brings a double into a narrower integer type. Each _data function fills the table for the test
// that shares its name, which QTest then runs once per row. The tests call plain functions, so the
// main at the end creates no application object.
class tst_numbers : public QObject {
    Q_OBJECT
private slots:
    void readsTheLeadingNumber_data();
    void readsTheLeadingNumber();
    void roundsHalfToEvenAndHoldsTheRange_data();
    void roundsHalfToEvenAndHoldsTheRange();
};

void tst_numbers::readsTheLeadingNumber_data()
{
    // A value streamed into a row must have its column's exact type, so whole numbers are written
    // as 8.0 here; Qt turns the string literals into QString.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("integer") << "8" << 8.0;
    QTest::newRow("decimal point") << "4.5" << 4.5;
    QTest::newRow("comma is no decimal point") << "4,5" << 4.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "7." << 7.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("negative") << "-3" << -3.0;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("trailing garbage") << "12abc" << 12.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("leading blanks") << "   42" << 42.0;
    // Blanks, tabs and line feeds are skipped even between digits, so the text reads as 12 and not
    // as 1.
    QTest::newRow("blanks inside") << "1 2" << 12.0;
    QTest::newRow("tab and line feed inside") << "1\t2\n3" << 123.0;
    QTest::newRow("blank between sign and digits") << "- 5" << -5.0;
    QTest::newRow("carriage return is no blank") << "1\r2" << 1.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent") << "2.5E2" << 250.0;
    QTest::newRow("negative exponent") << "5e-1" << 0.5;
    QTest::newRow("plus exponent") << "5e+1" << 50.0;
    // An e counts only if digits follow it, after an optional sign; otherwise the number before it
    // stands.
    QTest::newRow("exponent without digits") << "5e" << 5.0;
    QTest::newRow("exponent sign without digits") << "5e-x" << 5.0;
    QTest::newRow("exponent with blanks") << "1 e 2" << 100.0;
    // A double ends near 1.8e308. Larger numbers become infinity instead of failing, and the
    // rounding table below has a row for that value.
    QTest::newRow("huge exponent") << "1e400" << std::numeric_limits<double>::infinity();
    QTest::newRow("tiny exponent") << "1e-400" << 0.0;
    QTest::newRow("hexadecimal") << "&H1F" << 31.0;
    QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
    QTest::newRow("hexadecimal with garbage") << "&H1G" << 1.0;
    QTest::newRow("hexadecimal with blanks") << "& H 1 0" << 16.0;
    // Nine F digits make 16^9 - 1 = 68719476735, so the value is neither cut off nor wrapped at 32
    // bits.
    QTest::newRow("hexadecimal beyond 32 bits") << "&HFFFFFFFFF" << 68719476735.0;
    QTest::newRow("hexadecimal without digits") << "&H" << 0.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal lower case") << "&o7" << 7.0;
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("ampersand alone") << "&12" << 0.0;
    QTest::newRow("no infinity word") << "inf" << 0.0;
    // Reading stops at the x, which leaves just the leading 0.
    QTest::newRow("no C hexadecimal") << "0x10" << 0.0;
}

void tst_numbers::readsTheLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    // QCOMPARE allows doubles a tiny relative difference, so 1.2 need not match to the last bit,
    // but an expected 0 must be met exactly.
    QCOMPARE(readNumber(text), number);
}

void tst_numbers::roundsHalfToEvenAndHoldsTheRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("as16");
    QTest::addColumn<qint64>("as32");

    // A tie goes to the even neighbour: 4.5 gives 4, where rounding halves up would give 5.
    QTest::newRow("half down to even") << 4.5 << 4 << qint64(4);
    QTest::newRow("half up to even") << 5.5 << 6 << qint64(6);
    QTest::newRow("negative half") << -2.5 << -2 << qint64(-2);
    // Values out of range stop at the nearest limit. Wrapped to 16 bits, 40000 would turn into
    // -25536.
    QTest::newRow("above 16 bits") << 40000.0 << 32767 << qint64(40000);
    QTest::newRow("below 16 bits") << -40000.0 << -32768 << qint64(-40000);
    QTest::newRow("above 32 bits") << 1e10 << 32767 << qint64(std::numeric_limits<int32_t>::max());
    QTest::newRow("below 32 bits") << -1e10 << -32768 << qint64(std::numeric_limits<int32_t>::min());
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 32767
                              << qint64(std::numeric_limits<int32_t>::max());
}

void tst_numbers::roundsHalfToEvenAndHoldsTheRange()
{
    QFETCH(double, value);
    QFETCH(int, as16);
    QFETCH(qint64, as32);
    QCOMPARE(roundedTo<int16_t>(value), as16);
    QCOMPARE(roundedTo<int32_t>(value), as32);
}

QTEST_APPLESS_MAIN(tst_numbers)
#include "tst_numbers.moc"

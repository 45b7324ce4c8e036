// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include "core/settingBounds.h"

#include <QTest>

// The bounds as the command line's help and the connection's log name them.
class tst_settingBounds : public QObject {
    Q_OBJECT
private slots:
    void textsNameTheBounds();
};

void tst_settingBounds::textsNameTheBounds()
{
    QCOMPARE(settingBounds::boardSizeText(), QStringLiteral("1 to 48 squares a side"));
    QCOMPARE(settingBounds::portText(), QStringLiteral("0 to 65535"));
}

QTEST_APPLESS_MAIN(tst_settingBounds)
#include "tst_settingBounds.moc"

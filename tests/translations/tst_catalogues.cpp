// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString translationType;   // "unfinished", "vanished" or "obsolete" for one not to be shipped
};

QList<Message> messagesOf(QFile &file, QString &error)
{
    QList<Message> messages;
    QXmlStreamReader reader(&file);
    QString context;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"name") {
            context = reader.readElementText();
        } else if (reader.name() == u"message") {
            messages.append({context, {}, {}, {}});
        } else if (reader.name() == u"source") {
            messages.last().source = reader.readElementText();
        } else if (reader.name() == u"translation") {
            messages.last().translationType = reader.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = reader.readElementText();
        }
    }
    if (reader.hasError())
        error = reader.errorString();
    return messages;
}

// The placeholders a text fills in, sorted: a translation may put them in another order.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    std::sort(found.begin(), found.end());
    return found;
}

// The letters after a single "&": the keys that choose a control or a menu item with Alt.
QStringList accelerators(const QString &text)
{
    QStringList keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            keys << text[i + 1].toLower();
        ++i;   // "&&" is an ampersand shown
    }
    return keys;
}

QString named(const Message &message)
{
    return message.context + QStringLiteral(" \"") + message.source + u'"';
}

QStringList faultsOf(const Message &message)
{
    QStringList faults;
    if (!message.translationType.isEmpty() || message.translation.isEmpty())
        faults << named(message) + QStringLiteral(": not translated (") + message.translationType + u')';
    if (placeholders(message.translation) != placeholders(message.source))
        faults << named(message) + QStringLiteral(": placeholders ") + placeholders(message.translation).join(u' ') +
                      QStringLiteral(" where the source has ") + placeholders(message.source).join(u' ');
    if (accelerators(message.translation).size() != accelerators(message.source).size())
        faults << named(message) + QStringLiteral(": ") + QString::number(accelerators(message.translation).size()) +
                      QStringLiteral(" accelerators where the source has ") +
                      QString::number(accelerators(message.source).size());
    if (message.translation.count(u'\n') != message.source.count(u'\n'))
        faults << named(message) + QStringLiteral(": another number of lines");
    return faults;
}

// Each context is one window, whose controls and menu items Alt chooses among.
QStringList sharedAccelerators(const QList<Message> &messages)
{
    QStringList faults;
    QHash<QString, QString> owner;   // context and key -> the translation that has it
    for (const Message &message : messages) {
        for (const QString &key : accelerators(message.translation)) {
            const QString place = message.context + u'/' + key;
            if (owner.contains(place))
                faults << message.context + QStringLiteral(": \"") + message.translation + QStringLiteral("\" and \"") +
                              owner[place] + QStringLiteral("\" share the accelerator ") + key;
            owner.insert(place, message.translation);
        }
    }
    return faults;
}

} // namespace

class tst_catalogues : public QObject {
    Q_OBJECT

private slots:
    void everyMessageIsTranslatedWhole_data();
    void everyMessageIsTranslatedWhole();
    void designedAcceleratorsAreUniqueInEachWindow();
};

void tst_catalogues::everyMessageIsTranslatedWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(KRELLUM_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

// Translated, with the placeholders the code fills in, the accelerator the source has, as
// many lines, and no accelerator twice in a window.
void tst_catalogues::everyMessageIsTranslatedWhole()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(KRELLUM_TS_DIR "/krellum_%1.ts").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QString error;
    const QList<Message> messages = messagesOf(file, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QStringList faults;
    for (const Message &message : messages)
        faults << faultsOf(message);
    faults << sharedAccelerators(messages);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The designed texts themselves, as the sources hold them (every catalogue repeats them).
void tst_catalogues::designedAcceleratorsAreUniqueInEachWindow()
{
    QFile file(QStringLiteral(KRELLUM_TS_DIR "/krellum_%1.ts").arg(QStringLiteral(KRELLUM_LANGUAGES).section(u',', 0, 0)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    QList<Message> messages = messagesOf(file, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (Message &message : messages)
        message.translation = message.source;
    const QStringList faults = sharedAccelerators(messages);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(tst_catalogues)
#include "tst_catalogues.moc"

// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation files as a translator leaves them: every text of the program
// is there, translated and finished, and what the program fills in or the
// keyboard reaches (%1, %n, the "&" keys) is still there in the translation.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace {

struct Message {
    QString source;
    bool numerus = false;
    QString type;  // "unfinished", "vanished", "obsolete", or empty when finished
    QStringList forms;
};

std::vector<Message> readTs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            messages.push_back({});
            messages.back().numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value("type").toString();
            if (!messages.back().numerus) messages.back().forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.back().forms << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text, in order of their number, each as often as it stands there.
std::multiset<QString> placeholders(const QString& text)
{
    std::multiset<QString> found;
    for (const auto& match : QRegularExpression(QStringLiteral("%(\\d|n)")).globalMatch(text)) found.insert(match.captured());
    return found;
}

// The characters that follow a single "&" ("&&" is an ampersand shown).
QStringList mnemonics(const QString& text)
{
    QStringList keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        keys << text.mid(i + 1, 1);
    }
    return keys;
}

QString tsFile(const char* language)
{
    return QStringLiteral(QUILLET_TRANSLATIONS_DIR "/quillet_%1.ts").arg(QString::fromLatin1(language));
}

struct Language {
    const char* code;
    int pluralForms;
};
const Language languages[] = {{"de", 2}, {"fr", 2}, {"pl", 3}, {"cs", 3}, {"es", 2}};

TEST(TranslationFiles, EveryTextIsTranslatedWithItsPlaceholdersPluralFormsAndKeys)
{
    for (const Language& language : languages) {
        const std::vector<Message> messages = readTs(tsFile(language.code));
        EXPECT_FALSE(messages.empty()) << language.code;
        for (const Message& m : messages) {
            const std::string where = std::string(language.code) + ": " + m.source.left(40).toStdString();
            EXPECT_EQ(m.type.toStdString(), "") << where;
            EXPECT_EQ(m.numerus, m.source.contains(QLatin1String("%n"))) << where << ": plural forms where %n counts";
            EXPECT_EQ(m.forms.size(), m.numerus ? language.pluralForms : 1) << where;
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty()) << where;
                EXPECT_EQ(placeholders(form), placeholders(m.source)) << where << " -> " << form.toStdString();
                const QStringList keys = mnemonics(form);
                EXPECT_EQ(keys.size(), mnemonics(m.source).size()) << where << " -> " << form.toStdString();
                for (const QString& key : keys) EXPECT_FALSE(key.trimmed().isEmpty()) << where << ": & before a space";
                // --help is read in a terminal of 80 columns.
                if (m.source.startsWith(QLatin1String("Usage:"))) {
                    for (const QString& line : form.split('\n')) {
                        EXPECT_LE(line.size(), 80) << where << ": " << line.toStdString();
                    }
                }
            }
        }
    }
}

// lupdate run on the program's texts now: each file has every one of them and
// no other, so a text added or changed in the table cannot go untranslated.
TEST(TranslationFiles, HoldEveryTextOfTheProgramAndNoOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = dir.filePath(QStringLiteral("quillet_xx.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUILLET_LUPDATE),
                  {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral(QUILLET_TEXT_SOURCES),
                   QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    std::set<QString> texts;
    for (const Message& m : readTs(fresh)) texts.insert(m.source);
    EXPECT_GT(texts.size(), 50u);
    for (const Language& language : languages) {
        std::set<QString> translated;
        for (const Message& m : readTs(tsFile(language.code))) translated.insert(m.source);
        QStringList missing, extra;
        std::set_difference(texts.begin(), texts.end(), translated.begin(), translated.end(), std::back_inserter(missing));
        std::set_difference(translated.begin(), translated.end(), texts.begin(), texts.end(), std::back_inserter(extra));
        EXPECT_TRUE(missing.isEmpty()) << language.code << " lacks: " << missing.join(" | ").toStdString();
        EXPECT_TRUE(extra.isEmpty()) << language.code << " has texts the program no longer has: "
                                     << extra.join(" | ").toStdString();
    }
}

} // namespace

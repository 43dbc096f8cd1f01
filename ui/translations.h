// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QLocale>
#include <QTranslator>

// The program's texts and Qt's own (the buttons of a box: Yes, No, OK) in the
// language of a locale, installed into the application while this object lives.
// English, the language the texts are written in, is always installed beneath
// the locale's: it gives the plural forms of the texts that count (one step,
// two steps), which the untranslated texts cannot. Install before any text is
// loaded; GUI thread.
class Translations {
public:
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator english_, program_, qt_;
};

// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialog.h"

#include "ui/accessible_role.h"
#include "ui/animation_control.h"
#include "ui/trans_pic_control.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include <cmath>

namespace {

std::int32_t scale(std::int32_t units, std::int32_t base, std::int32_t divisor)
{
    // The product is formed as a double, so it cannot overflow the integer type. 5 units at base 6
    // over 4 are 7.5 and become 8.
    return static_cast<std::int32_t>(std::lround(static_cast<double>(units) * base / divisor));
}

// An etched edge is two pixels, dark over light, whatever height it is given.
constexpr int etchedLineHeight = 2;

// What a screen reader cannot see but by the name it is given.
bool isPicture(DialogControl::Kind kind)
{
    using Kind = DialogControl::Kind;
    return kind == Kind::icon || kind == Kind::picture || kind == Kind::animation;
}

} // namespace

DialogBaseUnits baseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // A 26th of the advance is the width of one capital and one small letter together; adding 1
    // before halving rounds up. An advance of 338 gives 13 and then 7.
    return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

QRect toPixels(const DialogUnits& rect, DialogBaseUnits base)
{
    return QRect(scale(rect.x, base.x, 4), scale(rect.y, base.y, 8), scale(rect.width, base.x, 4),
                 scale(rect.height, base.y, 8));
}

QFont dialogFont(int pointSize)
{
    QFont font(QStringLiteral("sans-serif"), pointSize);
    // The hint has Qt choose another sans-serif face where no family of that name is found.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

Dialog::Dialog(const DialogTemplate& layout, QWidget* owner, DialogProcedure procedure)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      procedure_(std::move(procedure)), port_([this](const Message& m) { procedure_(*this, m); })
{
    setWindowTitle(translatedText(layout.caption));
    // Set before the controls are made and laid out: they inherit this font, and layOut takes its
    // base units and text widths from it.
    setFont(dialogFont(layout.fontPointSize));
    for (const DialogControl& control : layout.controls) {
        QWidget* widget = addControl(control);
        if (isPicture(control.kind)) {
            setAccessibleRole(widget, QAccessible::Graphic);
            widget->setAccessibleName(translatedText(control.text));
        }
        // Every control is kept, with or without an id, so that an index here is the same index in
        // layout.controls. place and giveMnemonicsTheirControls depend on that.
        controls_.push_back(widget);
        // An id of -1 means that the control cannot be looked up. Should an id occur twice,
        // emplace keeps the first control.
        if (control.id != -1) items_.emplace(control.id, widget);
    }
    // Needs all the controls in place, as a text's partner may come later in the template or, past
    // its end, earlier.
    giveMnemonicsTheirControls(layout);
    layOut(layout);
}

// Each widget is made a child of the dialog, which deletes it; the pointers in controls_ and
// items_ own nothing.
QWidget* Dialog::addControl(const DialogControl& control)
{
    const QString text = translatedText(control.text);
    switch (control.kind) {
    case DialogControl::Kind::icon: {
        auto* label = new QLabel(this);
        const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
        label->setPixmap(loadIcon(control.resource).pixmap(side, side));
        return label;
    }
    case DialogControl::Kind::text:
    case DialogControl::Kind::centredText: {
        auto* label = new QLabel(text, this);
        // Plain text keeps Qt from reading a translation that contains angle brackets as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const bool centred = control.kind == DialogControl::Kind::centredText;
        label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case DialogControl::Kind::defaultButton:
    case DialogControl::Kind::button: {
        auto* button = new QPushButton(text, this);
        button->setDefault(control.kind == DialogControl::Kind::defaultButton);
        // The id is copied into the handler, so a click does not reach back to the template. It
        // goes to the procedure as msgCommand.
        connect(button, &QPushButton::clicked, this, [this, id = control.id] { command(id); });
        return button;
    }
    case DialogControl::Kind::edit:
    case DialogControl::Kind::readOnlyEdit: {
        auto* edit = new QLineEdit(this);
        if (control.kind == DialogControl::Kind::readOnlyEdit) {
            edit->setReadOnly(true);
            // Tab passes over a read-only field, and so does the search for a mnemonic's control,
            // but its text can still be clicked and selected.
            edit->setFocusPolicy(Qt::ClickFocus);
        }
        return edit;
    }
    case DialogControl::Kind::etchedLine: {
        auto* line = new QFrame(this);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        return line;
    }
    case DialogControl::Kind::picture: return new TransPicControl(this);
    case DialogControl::Kind::animation: return new AnimationControl(this);
    case DialogControl::Kind::list: return new QListWidget(this);
    }
    return nullptr;
}

// The template's layout at the font's base units, where the English texts fit.
// A translation longer than its English widens the dialog with every control in
// it, a pixel of the horizontal base unit at a time, until each text fits.
void Dialog::layOut(const DialogTemplate& layout)
{
    DialogBaseUnits base = baseUnitsOf(font());
    // The widening stops at twice the font's own unit: from 7 it tries 8 to 14. A text that does
    // not fit even then stays as it is. Only base.x grows, so heights keep to the template.
    const std::int32_t widest = 2 * base.x;
    place(layout, base);
    while (!textsFit() && base.x < widest) {
        ++base.x;
        place(layout, base);
    }
    // Uses the base the loop ended with, so the window widens in step with its controls.
    setFixedSize(toPixels(layout.rect, base).size());
}

void Dialog::place(const DialogTemplate& layout, DialogBaseUnits base)
{
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const QRect rect = toPixels(layout.controls[i].rect, base);
        QWidget* control = controls_[i];
        switch (layout.controls[i].kind) {
        case DialogControl::Kind::icon: {
            const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
            // An icon takes only its position from the template; its side is the style's, the same
            // as that of the pixmap made in addControl.
            control->setGeometry(rect.x(), rect.y(), side, side);
            break;
        }
        case DialogControl::Kind::etchedLine:
            control->setGeometry(rect.x(), rect.y(), rect.width(), etchedLineHeight);
            break;
        default: control->setGeometry(rect);
        }
    }
}

bool Dialog::textsFit() const
{
    for (const QWidget* control : controls_) {
        // Icons are labels too, but have no text and so count as fitting.
        if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
            // Texts wrap, so a label is too small when the height needed at its present width
            // exceeds the height it was given.
            if (label->heightForWidth(label->width()) > label->height()) return false;
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            // The "&" that marks a mnemonic is not drawn and must not be measured; of a doubled
            // "&&" one is kept, as on the button.
            const QString shown = QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
            if (button->fontMetrics().horizontalAdvance(shown) + margins > button->width()) return false;
        }
    }
    return true;
}

// The key of a text's "&" moves to the first control after the text, in template
// order and round to the beginning, that Tab would reach.
void Dialog::giveMnemonicsTheirControls(const DialogTemplate& layout)
{
    const std::size_t count = controls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (layout.controls[i].kind != DialogControl::Kind::text) continue;
        if (!translatedText(layout.controls[i].text).contains('&')) continue;
        for (std::size_t step = 1; step < count; ++step) {
            // With five controls and the text at index 3, the steps visit 4, 0, 1 and 2; the text
            // itself is not tried.
            QWidget* next = controls_[(i + step) % count];
            if (next->focusPolicy() & Qt::TabFocus) {
                // The cast holds because addControl makes a QLabel for every control of kind text.
                // Without a buddy the label would show the "&" instead of acting on it.
                static_cast<QLabel*>(controls_[i])->setBuddy(next);
                break;
            }
        }
    }
}

int Dialog::run()
{
    procedure_(*this, {msgInitDialog});
    // If the procedure has already ended the dialog, exec() must not run: it would show the dialog
    // and wait for a second end.
    return ended_ ? result() : exec();
}

void Dialog::end(int result)
{
    ended_ = true;
    // The port closes before done() hides the dialog and makes exec() return, so no posted message
    // reaches the procedure after the end.
    port_.close();
    done(result);
}

QWidget* Dialog::item(std::int32_t id) const
{
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : found->second;
}

void Dialog::setItemText(std::int32_t id, const QString& text)
{
    // Controls of other kinds and unknown ids are left untouched.
    if (auto* edit = item<QLineEdit>(id)) {
        edit->setText(text);
        edit->setCursorPosition(0);
    } else if (auto* label = item<QLabel>(id)) {
        label->setText(text);
    }
}

QString Dialog::itemText(std::int32_t id) const
{
    if (const auto* edit = item<QLineEdit>(id)) return edit->text();
    // A label's text comes back with its "&" marks, which a caller wanting plain words has to
    // remove. An unknown id gives an empty string.
    if (const auto* label = item<QLabel>(id)) return label->text();
    return QString();
}

void Dialog::command(int id) { procedure_(*this, {msgCommand, static_cast<std::uintptr_t>(id)}); }

// Escape and the close box come here. The dialog stays open unless the procedure
// ends it, so the close event is refused while it is still visible.
void Dialog::reject() { command(commandCancel); }

int DialogBox(std::uint32_t templateId, QWidget* owner, DialogProcedure procedure)
{
    const DialogTemplate* layout = findDialogTemplate(templateId);
    if (layout == nullptr) return -1;
    // The dialog lives only for this call, so its widgets and handle must not be used once the
    // result is returned.
    Dialog dialog(*layout, owner, std::move(procedure));
    return dialog.run();
}

#include "ui/dialog.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace {

std::int32_t scale(std::int32_t units, std::int32_t base, std::int32_t divisor)
{
    return static_cast<std::int32_t>(std::lround(static_cast<double>(units) * base / divisor));
}

// An etched edge is two pixels, dark over light, whatever height it is given.
constexpr int etchedLineHeight = 2;

} // namespace

DialogBaseUnits baseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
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
    font.setStyleHint(QFont::SansSerif);
    return font;
}

Dialog::Dialog(const DialogTemplate& layout, QWidget* owner, DialogProcedure procedure)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      procedure_(std::move(procedure))
{
    setWindowTitle(QString::fromUtf8(layout.caption));
    setFont(dialogFont(layout.fontPointSize));
    const DialogBaseUnits base = baseUnitsOf(font());
    setFixedSize(toPixels(layout.rect, base).size());
    for (const DialogControl& control : layout.controls) addControl(control, base);
}

void Dialog::addControl(const DialogControl& control, DialogBaseUnits base)
{
    const QRect rect = toPixels(control.rect, base);
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case DialogControl::Kind::icon: {
        auto* label = new QLabel(this);
        const int side = style()->pixelMetric(QStyle::PM_LargeIconSize);
        label->setPixmap(loadIcon(control.resource).pixmap(side, side));
        label->setGeometry(rect.x(), rect.y(), side, side);
        break;
    }
    case DialogControl::Kind::centredText: {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(rect);
        break;
    }
    case DialogControl::Kind::defaultButton: {
        auto* button = new QPushButton(text, this);
        button->setDefault(true);
        button->setGeometry(rect);
        connect(button, &QPushButton::clicked, this, [this, id = control.id] { command(id); });
        break;
    }
    case DialogControl::Kind::etchedLine: {
        auto* line = new QFrame(this);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setGeometry(rect.x(), rect.y(), rect.width(), etchedLineHeight);
        break;
    }
    }
}

void Dialog::command(int id) { procedure_(*this, {msgCommand, static_cast<std::uintptr_t>(id)}); }

// Escape and the close box come here. The dialog stays open unless the procedure
// ends it, so the close event is refused while it is still visible.
void Dialog::reject() { command(commandCancel); }

void Dialog::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        procedure_(*this, {msgInitDialog});
    }
    QDialog::showEvent(event);
}

int DialogBox(std::uint32_t templateId, QWidget* owner, DialogProcedure procedure)
{
    const DialogTemplate* layout = findDialogTemplate(templateId);
    if (layout == nullptr) return -1;
    Dialog dialog(*layout, owner, std::move(procedure));
    return dialog.exec();
}

#pragma once
#include "platform/messages.h"
#include "ui/resources.h"

#include <QDialog>
#include <QRect>

#include <functional>

class QFont;

// Sent to a dialog's procedure once, just before the dialog is first seen.
constexpr MessageId msgInitDialog = 0x0110;

class Dialog;
// Returns whether it handled the message.
using DialogProcedure = std::function<bool(Dialog&, const Message&)>;

// Pixels for four horizontal and for eight vertical dialog units: the font's
// average character width and its height.
struct DialogBaseUnits {
    std::int32_t x, y;
};
DialogBaseUnits baseUnitsOf(const QFont& font);
// Each value is scaled and rounded on its own, half away from zero.
QRect toPixels(const DialogUnits& rect, DialogBaseUnits base);

// The font that dialog templates are laid out in: the desktop's sans-serif.
QFont dialogFont(int pointSize);

// A dialog built from a template. Its procedure gets msgInitDialog, then
// msgCommand with the id of each button pressed; Enter presses the default
// button, and Escape and the close box give commandCancel. The dialog stays open
// until the procedure ends it.
class Dialog : public QDialog {
public:
    Dialog(const DialogTemplate& layout, QWidget* owner, DialogProcedure procedure);
    // Closes the dialog; exec() returns the result.
    void end(int result) { done(result); }
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addControl(const DialogControl& control, DialogBaseUnits base);
    void command(int id);

    DialogProcedure procedure_;
    bool initialised_ = false;
};

// Runs the dialog with this template modally over the owner and returns what its
// procedure ended it with, or -1 when there is no such template.
int DialogBox(std::uint32_t templateId, QWidget* owner, DialogProcedure procedure);

#pragma once

#include <QtGui/QClipboard>
#include <QtWidgets/QLineEdit>

#include <cstdint>
#include <functional>

class QKeyEvent;

// A one-line field whose text is always a number with a fixed count of decimals (0,00): digits
// overwrite or shift in as on a calculator, the separator key only jumps over the separator, and a
// deleted decimal is padded with "0" so the text keeps its shape. It also places itself over a
// rectangle of another control for in-place entry.
class TVokEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TVokEdit(QWidget* parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment valeur) { setAlignment(valeur | Qt::AlignVCenter); }
    int8_t Decimals() const { return FDecimals; }
    // Kept within 0 to 9; the value is written again with the new count.
    void SetDecimals(int32_t valeur);
    // The whole text is selected when the field gets the focus other than by a left click.
    bool AutoSelect = true;
    double MinValue = 0;
    double MaxValue = 0;
    // Raised when the field is left with a value out of range (only when the bounds differ).
    std::function<void(TVokEdit* sender)> OnInvalidEntry;

    // The text read as a number with the decimal separator of the settings; EConvertError when it
    // is not one.
    double Value() const;
    void SetValue(double valeur);
    void AppliquerFormat();

    // Deletes the selected characters one at a time from the end, caret back at their start.
    void SupprimerSelection();
    // Places the field one pixel inside the rectangle and gives it the focus; an empty rectangle hides it.
    void Montrer(const QRect& rectangle, bool forcerDessin);
    void MontrerDans(const QRect& rectangle) { Montrer(rectangle, true); }

    // Cut and paste go through the key rules. A paste the field cannot take whole changes nothing and is
    // refused (inputRejected, a beep); blanks in it take no place.
    void Couper();
    void Coller(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    // Deletes one character for Backspace (Qt::Key_Backspace) or Delete (Qt::Key_Delete).
    virtual void SupprimerCaractere(int touche);
    // One typed character, after the key's own handling; false when the field did not take it.
    virtual bool TaperCaractere(QChar c);
    // The separator's index (0-based), -1 without decimals.
    int32_t IndexSeparateur() const;

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    void Ecrire(const QString& texte, int32_t caret);

private:
    int8_t FDecimals = 2;
};

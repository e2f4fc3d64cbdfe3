#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QTextBrowser>

// The HTML view of the explanations: no scroll bars, and by default the background and the font of its
// parent, followed as they change.
class TQxhtmlLite : public QTextBrowser {
    Q_OBJECT

public:
    explicit TQxhtmlLite(QWidget* owner = nullptr);

    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool suivre);
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool suivre);
    // The view never shows scroll bars, whatever is asked.
    void SetScrollBars(Qt::ScrollBarPolicy barres);
    // Shows the HTML text (no base for its links).
    void ChargerTexte(const QString& texte);
    // Pictures, style sheets and other resources named by the text are never loaded: the text carries names
    // read from the base, and the view shows it alone.
    QVariant loadResource(int type, const QUrl& nom) override;

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void SuivreParent();
    QPointer<QWidget> FParentSuivi;
    bool FParentColor = true;
    bool FParentFont = true;
};

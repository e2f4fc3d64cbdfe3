#pragma once

#include "controls/base/DefilementMolette.h"
#include "controls/base/QxArrondi.h"
#include "controls/skin/QxSkinControles.h"
#include "controls/base/QxSkinnable.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>

// A multi-line text without native border nor scroll bars: a thin rounded outline is painted around it, and an
// external skinned scroll bar, when one is attached, follows its text.
class TQxSkinMemo : public QPlainTextEdit, public TSkinnableDelegue<TQxCustomSkinnable>, public TArrondiDelegue {
    Q_OBJECT

public:
    explicit TQxSkinMemo(QWidget* parent = nullptr);
    ~TQxSkinMemo() override;

    // Not owned; attaching it resets it to 0 … 0 at 0 and makes it move the text.
    TQxbsSkinScrollBar* VScrollBar() const { return FBarre; }
    void SetVScrollBar(TQxbsSkinScrollBar* barre);
    TQxCustomArrondi& Arrondi() { return FArrondi; }
    // The lines the client area shows (1 at least).
    int32_t LignesVisibles() const;
    int32_t NombreLignes() const;
    int32_t PremiereLigneVisible() const;
    void MettreAJourBarre();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void BarreDeplacee(int position);

    TQxCustomArrondi FArrondi;
    QRegion FRegion;
    QPointer<TQxbsSkinScrollBar> FBarre;
    QMetaObject::Connection FConnexionBarre;
    TAccumulateurMolette FMolette;
};

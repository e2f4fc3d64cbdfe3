#pragma once

#include "controls/dialogs/QxMrFiche.h"
#include "controls/dialogs/QxSkinCadreEditeur.h"

class QLineEdit;

// The assistant box whose body is the rich-text frame; in editing mode its title is edited in place over the
// banner. The box is made in one mode and keeps it.
class TQxMrFicheEditeur : public TQxCustomMrFiche {
    Q_OBJECT

public:
    TQxMrFicheEditeur(QWidget* owner, const QString& fichierRTF, TQxbsSkinData* skin, TQxModeEditeur mode);

    TQxSkinCadreEditeur* CadreEditeur() const;
    QLineEdit* EditTitre() const { return FEditTitre; }
    const QString& NomFichier() const { return FNomFichier; }

    void FixerMode(TQxModeEditeur mode);
    // The frame's mode; 0 when the hosted frame is no editor frame.
    TQxModeEditeur ModeCourant() const;
    void ChargerFichier(const QString& nom);

    // The title: the edit's text in editing mode, else the banner's.
    QString Caption() const;
    void SetCaption(const QString& texte);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void PlacerEditTitre();

    QString FNomFichier;
    QLineEdit* FEditTitre = nullptr;
};

#pragma once

// "Modification de la lettre": an archived letter shown full screen, printed again as it stands, or changed,
// then archived as a new letter to the same person and printed.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>

class TFrameRichTextLettre;
class TQxbsSkinButton;

// Whom an archived letter went to, and under which template: what its new archive is recorded with.
struct TLettreArchivee {
    uint8_t Genre = 0;
    uint8_t Categorie = 0;
    uint32_t Ressource = 0;
    uint32_t LettreType = 0;
    std::string Commentaire;
};

class TFicheArchivePleinEcran : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheArchivePleinEcran(QWidget* owner = nullptr);
    ~TFicheArchivePleinEcran() override;

    TFrameRichTextLettre* Frame = nullptr;
    TQxbsSkinButton* BtnImprimerEtArchiver = nullptr;
    TQxbsSkinButton* BtnReimprimer = nullptr;
    TQxbsSkinButton* BtnAnnuler = nullptr;

    // The archive file of the row read into the editor; false when it cannot be.
    bool Charger(const std::string& nomArchive, const TLettreArchivee& lettre);
    // The sent-letter record the window added, 0 when none.
    uint32_t CourrierAjoute() const { return FCourrierAjoute; }
    // With OK: the letter archived and recorded when "Imprimer et archiver" asked it, then printed.
    void done(int resultat) override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disposer();
    void Archiver();

    TLettreArchivee FLettre;
    bool FAArchiver = false;
    uint32_t FCourrierAjoute = 0;
};

// The archive file shown in the full-screen window, modal; the sent-letter record it added, 0 when none.
uint32_t AfficherArchivePleinEcran(const std::string& nomArchive, const TLettreArchivee& lettre);

#pragma once

// The editor in which the council sheet's user picks the president, the student or parent delegates or the other
// participants to give to the councils it shows. The records of the one table are listed by name, created,
// renamed, given a civility or a function and deleted in place; each row is green when the person is free at the
// time of the selected councils, red when he sits elsewhere then.

#include "controls/forms/QxFormArrondie.h"

#include <cstdint>
#include <string>
#include <vector>

class TQxSkinListe;
class TQxbsSkinButton;

class TFicheEditionPresidents : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    // The sheet's section served: 0 president, 4 student delegates, 5 parent delegates, 6 other participants.
    explicit TFicheEditionPresidents(uint8_t mode);

    TQxSkinListe* ListeParticipants = nullptr;
    TQxbsSkinButton *BtnValider = nullptr, *BtnFermer = nullptr;

    uint8_t ModeEdition() const { return FMode; }
    uint8_t GenreEdite() const { return FGenre; }
    // The records listed, in name order (student delegates: those of the sheet's class).
    const std::vector<uint32_t>& Lignes() const { return FLignes; }
    // The record of a data row (from 1), 0 outside; the data row of a record, 0 when not listed.
    uint32_t ParticipantDeLigne(int32_t ligne) const;
    int32_t LigneDeParticipant(uint32_t participant) const;
    std::vector<uint32_t> ParticipantsSelectionnes() const;
    // The person sits in a council of the session at the time of a selected council (red row).
    bool Occupe(uint32_t participant) const;

    // A name typed on the creation row (`participant` 0) or over a row: trimmed, stored, the row selected; refused
    // (a name taken, an empty one) with a beep and the message. True when stored.
    bool ValiderNom(uint32_t participant, const std::string& texte);
    // The function of an other participant, the same way.
    bool ValiderFonction(uint32_t participant, const std::string& texte);
    void ChangerCivilite(uint32_t participant, uint32_t civilite);
    // The selected rows deleted: the used ones named and kept, the others after the question.
    void SupprimerSelection();
    void Rafraichir();
    void MettreAJourValider();

private:
    void CalculerLignes();
    void SelectionnerParticipant(uint32_t participant);

    uint8_t FMode = 0, FGenre = 0;
    std::vector<uint32_t> FLignes;
};

// The editor run modally for the section: true when validated, `choisis` then the records of the selected rows
// (sorted, without duplicates).
bool ChoisirParticipantsConseil(uint8_t mode, std::vector<uint32_t>& choisis);

void InscrireFicEdPrs();

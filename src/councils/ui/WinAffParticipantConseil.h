#pragma once

// The people convoked to the councils of a session, one row each (a teacher convoked to several councils is one
// row), with their occupation during the session and their occupation rate; in the other-participants mode every
// president, delegate and other participant of the base. Rows are sorted by a column, and created, renamed,
// given another genre and deleted in place. The list window of these rows is the base of the participant lists.

#include "councils/ui/WinAffSessionConseil.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One row.
struct TArticleParticipant {
    std::string Nom;
    uint8_t Genre = 0;
    std::string Fonction;
    int32_t CleDeTri = 0;
    uint32_t Classe = 0;
    uint32_t Eleve = 0;
    uint32_t Participant = 0;
    uint32_t Civilite = 0;
    // In percent; TauxSansSession without a session, TauxSature when the participant has no free time in it.
    int32_t TauxOccupation = 0;
    // In days; infinite without a session.
    double Occupation = 0;
};
constexpr int32_t TauxSansSession = int32_t(0x80000001);
constexpr int32_t TauxSature = std::numeric_limits<int32_t>::max();

// The selection value of a participant: genre × 65536 + record mod 65536.
uint32_t CoderParticipant(uint8_t genre, uint32_t participant);
void DecoderParticipant(uint32_t code, uint8_t& genre, uint32_t& participant);
std::string TexteGenreParticipant(uint8_t genre);

// The council courses of the session a participant attends: a teacher's through its resource, a president's
// through the courses naming him, the others' through their convocations; true from the routine stops.
bool ParcourirCoursDuParticipantDansSession(uint32_t session, uint8_t genre, uint32_t participant,
                                            const std::function<bool(uint32_t cours)>& routine);
// The participants of the session's councils, each once (genre, record), in the order the councils meet them;
// coded (CoderParticipant) in name order.
std::vector<std::pair<uint8_t, uint32_t>> ParticipantsDesConseilsDeSession(uint32_t session);
std::vector<uint32_t> ParticipantsCodesDeSession(uint32_t session);

// The rows rebuilt: in session mode the participants of the session's councils (none without a session), else
// every participant of the base but the teachers; their occupation computed once for the session.
void RemplirParticipants(bool modeSession, uint32_t session);
void DetruireTableParticipants();
// The sort column: 1 civility, 2 name, 3 attribute, 4 occupation, 5 TOP, 6 function, 7 class. The keys recomputed
// and the rows sorted again, the occupations kept.
uint8_t& ColonneDeTriParticipants();
void CalculerClesDeTri();
// Rows from 1, in the list's order; null outside.
uint32_t NombreLignesParticipants();
const TArticleParticipant* LigneParticipant(uint32_t ligne);
uint32_t LigneDuParticipantListe(uint8_t genre, uint32_t participant);
// Type-ahead: the row of the first name, in name order, at or after the text (cut to 30 characters, case
// ignored); 0 when every name sorts before it.
uint32_t LigneParticipantDuTexte(std::string_view texte);
// The stored name of a column (numbers as the sort's; null outside), and the number of a name (0 unknown).
const char* NomColonneParticipant(uint8_t colonne);
uint8_t IndiceColonneParticipant(std::string_view nom);

// The occupation and rate of a row for the session (0: none).
void CalculerOccupationParticipant(uint32_t session, TArticleParticipant& article);

// A teacher, a president named by a council's course, or a participant convoked to a council.
bool ParticipantEstOccupe(uint8_t genre, uint32_t participant);

// The genres the attribute choice offers: on an existing row under student management president and other
// participant, else the four.
std::vector<uint8_t> GenresProposesParticipant(bool ligneCreation);
// The cell of a column (numbers as the sort's) of a row takes an entry; never in consultation mode.
bool CelluleParticipantModifiable(uint8_t colonne, uint32_t ligne);

// A participant created of the genre with the name (and for a student delegate the class): its record, 0 when the
// name is taken (the message said) or the genre is a teacher's.
uint32_t CreerParticipant(uint8_t genre, const std::string& nom, uint32_t classe = 0);
// The row's participant renamed, its civility or its function changed; false when refused (a name taken: the
// message said).
bool RenommerParticipant(uint32_t ligne, const std::string& nom);
bool ChangerCiviliteParticipant(uint32_t ligne, uint32_t civilite);
// A civility chosen in the shared selection window over the list (first row none, then the civilities by label):
// false when cancelled.
bool ChoisirCiviliteDansListe(TVokStringList* liste, const char* titre, const char* annuler, uint32_t& civilite);
bool ChangerFonctionParticipant(uint32_t ligne, const std::string& fonction);
// The row's student delegate given another class; one convoked to a council keeps his (the message said).
bool ChangerClasseParticipant(uint32_t ligne, uint32_t classe);
// The row's participant made one of another genre of the same civility and name (its unavailabilities with it), the
// old record deleted and the row updated in place; its own genre changes nothing. A participant in use keeps its
// genre (the message said). A student delegate takes the class chosen first: none, nothing changes. False when
// nothing changed.
bool ChangerGenreParticipant(uint32_t ligne, uint8_t genre, uint32_t classe = 0);
// The rows deleted after the questions (teachers withdrawn from the session's councils); false when the user said no.
bool SupprimerLignesParticipants(const std::vector<uint32_t>& lignes, uint32_t session);
// Every student and parent delegate of the base deleted with their convocations, after the question.
void NettoyerRessourcesConvoquees();

// The list window of the participants of a session.
class TCustomFicheListeParticipantsSessions : public TFicheListeGenre, public ISousListeSessionConseil {
public:
    explicit TCustomFicheListeParticipantsSessions(bool modeSession = true, QWidget* parent = nullptr);

    void FixerSession(uint32_t session) override { FSession = session; }
    uint32_t Session() const override { return FSession; }
    bool ModeSession() const { return FModeSession; }
    bool LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                          uint32_t& derniereRessource, uint8_t& dernierGenre) override;
    void Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes) override;
    int32_t ElementsAffiches(std::vector<uint32_t>& elements) override;
    int32_t TousLesElements(std::vector<uint32_t>& elements) override;
    // The selected rows deleted after the questions.
    void SupprimerParticipantsSelectionnes();
    // Every row selected, the participants' selection with them.
    void SelectionnerTousLesParticipants();

    // Queried without reference counting, as every interface of the program.
    int32_t QueryInterface(const TGUID& iid, void** out) override;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }

private:
    uint32_t FSession = 0;
    bool FModeSession = true;
};

// The shown list of participants (null when none shows).
TCustomFicheListeParticipantsSessions* ListeParticipantsAffichee();

void InscrireWinAffParticipantConseil();

#pragma once

// The composition commands of the council sheet: the president given or replaced, teachers, delegates, other
// participants and the room added, replaced or removed, a teacher made indispensable or not, in every council
// the sheet shows. A council where the change would put a person or a room in two councils at once, or that lacks
// the item to replace, is skipped and named at the end; each changed council's course is stamped. And the
// occupation tests that tell whether a person or a room is already taken at a council's time, which the editor of
// the participants and the resource choosers read too.

#include "framework/base/Crochets.h"

#include <QtCore/QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TypeOccupationConseils;

// The sections of the council sheet, list n showing section n - 1.
namespace SectionFicheConseils {
constexpr uint8_t President = 0, ProfPrincipal = 1, Professeurs = 2, Classe = 3, Eleves = 4, Parents = 5,
                  Autres = 6, Salle = 7;
constexpr uint8_t Nombre = 8;
} // namespace SectionFicheConseils

// The participant genre (GenreParticipantConseil) of a section: president, student and parent delegates, else other.
uint8_t GenreParticipantDeSection(uint8_t section);
// The resource genre (GenreRessource) of a section: teacher, class, else room.
uint8_t GenreRessourceDeSection(uint8_t section);

// Occupation tests, all false when the council's course is not placed. A council meets itself: a person or a room
// already in it is busy for it. Places meet when first1 < first2 + length2 and first2 < first1 + length1.
bool ChevaucheConseil(uint32_t conseil, uint32_t reference);
// The president named by a council of the session whose time meets the council's.
bool PresidentOccupeDansSession(uint32_t conseil, uint32_t president);
// The participant (GenreParticipantConseil) convoked to a council of the session whose time meets the council's.
bool ParticipantOccupe(uint32_t conseil, uint8_t genre, uint32_t participant);
// Mode 1: the resource (GenreRessource) is in a council course of the session whose time meets the council's;
// mode 0: a hindering course of the resource takes a place of the council's time; other modes false.
bool RessourceOccupee(uint32_t conseil, uint8_t genre, uint32_t ressource, uint8_t mode);

// What a command does: the section, add (or replace or remove `ElementRemplace`).
struct TCommandeComposition {
    uint8_t Section = 0;
    bool ModeAjout = true;
    uint32_t ElementRemplace = 0;
};

// What the commands ask of the windows around them.
struct CrochetsCompositionConseils {
    // The editor of presidents, delegates and other participants for a section (0, 4, 5 or 6): true and the
    // records chosen when validated.
    std::function<bool(uint8_t section, const TCommandeComposition& commande, std::vector<uint32_t>& choisis)>
        ChoisirParticipantsConseil;
    // The council sheet: shown again for the councils of the occupation, hidden, and where it stands on the screen
    // (empty before it shows), which the choosers open beside.
    std::function<void(const TypeOccupationConseils& occupation)> RafraichirFiche;
    std::function<void()> CacherFiche;
    std::function<QRect()> RectangleFiche;
};
VOK_CROCHETS(CrochetsCompositionConseils, ChoisirParticipantsConseil, RafraichirFiche, CacherFiche, RectangleFiche);
CrochetsCompositionConseils& CrochetsDeLaCompositionConseils();

// Entry commands of the sheet: the list clicked (1 to 8) and its row (0: the section's title row).
void AjouterDansConseils(int32_t liste, int32_t ligne);
void BasculerObligatoire(int32_t liste, int32_t ligne);
void RetirerDesConseils(int32_t liste, int32_t ligne);

// The validation of a choice: the records of a participant section, or the resources of the teachers' or the
// room's section, given to the councils the sheet shows (after the question, under the confirmation preference).
// The number of councils changed.
uint32_t AppliquerChoixAuxConseils(const TCommandeComposition& commande, const std::vector<uint32_t>& choisis);
uint32_t AppliquerChoixRessources(const TCommandeComposition& commande, const std::vector<uint32_t>& ressources);
// The teacher of the principal teacher's or the teachers' section made indispensable in the councils shown (or
// not): when some of them would have to be unplaced the user is asked. The number of councils changed.
uint32_t RendreProfesseurObligatoireDansConseils(uint8_t section, uint32_t professeur, bool obligatoire);

// The question before making a teacher indispensable in `conseils` councils of which `aDeposer` need unplacing:
// Yes or not, and in `tousLesConseils` whether to unplace them (false: only the others).
bool ConfirmerRendreObligatoire(uint32_t professeur, uint32_t conseils, uint32_t aDeposer, bool& tousLesConseils);

void InscrireWinEdCns();

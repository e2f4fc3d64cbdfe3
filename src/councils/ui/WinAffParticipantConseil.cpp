/*
 * Keeps the rows of the participants' list (teachers, presidents, student and parent delegates,
 * others) and serves them to the list window. RemplirParticipants gathers the rows, computes their
 * occupation in a session and has CalculerClesDeTri sort them; the rows, the sort column and the
 * window last built are shared state. The window hands the generic list a descriptor of callbacks
 * that fill, draw, edit and identify rows. An edit checks that the cell may change, makes the
 * record current, changes it, then marks the database modified and refreshes the displays. Callers
 * number rows from 1, and 0 means no row.
 */
#include "councils/ui/WinAffParticipantConseil.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "councils/WinAutreParticipantConseil.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinConvocationConseil.h"
#include "councils/WinCoursGenantSession.h"
#include "councils/WinEleveConseil.h"
#include "councils/WinIndisponibiliteParticipantConseil.h"
#include "councils/WinParentDEleveConseil.h"
#include "councils/WinParticipantConseil.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/WinPlCns.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ColonnesListe.h"
#include "lists/ui/FicSelec.h"
#include "councils/ui/CadreSelectionResponsableConseil.h"
#include "forecast/ui/FicLstSelection.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/RelationsRessourceEleve.h"
#include "lists/ElevesEtLiens.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

namespace win_aff_participant_conseil {

namespace GP = GenreParticipantConseil;
// The number under which InfosGenre keeps this list's selection, display and element converter;
// Actualiser also compares it with the current genre to know whether the list needs a refresh of
// its own.
constexpr uint8_t GenreSelectionParticipants = 16;

// The one set of rows behind the list, in display order. Callers reach it through LigneParticipant
// with numbers from 1, so row 1 is element 0.
std::vector<TArticleParticipant> GLignes;
// The column number from 1 to 7 that CleDeTri switches on, matching the index in Colonnes(); 2 is
// the name.
uint8_t GColonneDeTri = 2;
// The window built last. A QPointer turns null when the window is destroyed, so the fill callback
// and ListeParticipantsAffichee can test it at a later time.
QPointer<TCustomFicheListeParticipantsSessions> GListeAffichee;

// Both texts are converted to UTF-16 at each call, which is why the longer sorts below convert the
// texts once beforehand and compare the converted forms directly.
int32_t ComparerNoms(const std::string& a, const std::string& b)
{
    return ComparerTextesSansCasse(QString::fromStdString(a).toStdU16String(), QString::fromStdString(b).toStdU16String());
}

int32_t Question(const std::string& texte)
{
    return AfficherMessage(true, texte, "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 1);
}

void Informer(const std::string& texte) { AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0); }

// The participant's record read into a row.
TArticleParticipant Charger(uint8_t genre, uint32_t participant)
{
    TArticleParticipant a;
    a.Genre = genre;
    a.Participant = participant;
    // Teachers are handled apart and return early: their name and civility come from the teachers'
    // table, while the other genres go through LireParticipant and the record it makes current.
    if (genre == GP::Professeur) {
        a.Nom = NomCompletProfesseur(participant, 2);
        if (cadre::Chercher(TableProfesseur, participant))
            a.Civilite = cadre::Article<TProfesseur>(TableProfesseur)->Civilite;
        return a;
    }
    // Reading the participant moves the table's current record; the guard keeps the position for
    // the caller, who may be in the middle of using it.
    XiPositionGuard garde(cadre::Handle(*TableDeGenreParticipant(genre)));
    // A record that cannot be read still gives a row, with just its genre and number set, so the
    // name stays empty.
    if (!LireParticipant(genre, participant))
        return a;
    a.Nom = NomParticipantCourant(genre);
    switch (genre) {
    case GP::President: a.Civilite = PresidentsConseil::Courant()->Civilite; break;
    case GP::ParentDEleve: a.Civilite = ParentsDEleveConseil::Courant()->Civilite; break;
    case GP::Eleve:
        // A student delegate has a class and a linked student instead of a civility, which is why
        // column 1 cannot be edited for this genre.
        a.Classe = ElevesConseil::Courant()->Classe;
        a.Eleve = ElevesConseil::Courant()->Eleve;
        break;
    default:
        a.Civilite = AutresParticipantsConseil::Courant()->Civilite;
        a.Fonction = FonctionAutreParticipantConseilCourant();
        break;
    }
    return a;
}

// Adds a row unless the number is 0 or the same genre and number are already in the map. The genre
// is part of the key because numbers belong to separate tables: president 5 and parent 5 are two
// people. A participant found through three councils therefore gives one row.
bool Ajouter(uint8_t genre, uint32_t participant, std::map<std::pair<uint8_t, uint32_t>, bool>& deja)
{
    if (participant == 0 || !deja.emplace(std::make_pair(genre, participant), true).second)
        return false;
    GLignes.push_back(Charger(genre, participant));
    return true;
}

// The councils of the session the participant belongs to, each course's length in session places summed.
int64_t PlacesDeConseils(uint32_t session, uint8_t genre, uint32_t participant)
{
    int64_t places = 0;
    ParcourirCoursDuParticipantDansSession(session, genre, participant, [&](uint32_t cours) {
        // Returning false lets the walk go on to the next course; true would stop the sum early.
        places += ValeursCours(cours).Duree;
        return false;
    });
    return places;
}

// The positions (from 1) that the sort keys read, each made only for the column that needs it.
struct TPositionsTri {
    // Keyed by record number, from 1 in the order of the labels, so that comparing two civilities
    // or classes comes down to comparing two integers.
    std::unordered_map<uint32_t, int32_t> Civilites, Classes;
    // Keyed by the address of a row, hence valid only while the rows stay where they are; the keys
    // must be computed before Trier moves them.
    std::unordered_map<const TArticleParticipant*, int32_t> Noms, Fonctions;
};

// Turns the value of the sort column into one integer, smaller first. Rows with nothing to compare
// get the same TauxSature and are then told apart by name in Trier.
int32_t CleDeTri(const TArticleParticipant& a, const TPositionsTri& positions)
{
    const auto position = [](const auto& m, const auto& x) {
        const auto i = m.find(x);
        return i == m.end() ? TauxSature : i->second;
    };
    switch (GColonneDeTri) {
    case 1: return position(positions.Civilites, a.Civilite);
    case 2: return position(positions.Noms, &a);
    case 3: {
        // Indexed by genre, in the order of the labels in TexteGenreParticipant: other
        // participants come first with 1, then students 2, parents 3, presidents 4 and teachers 5.
        constexpr int32_t rangs[GP::Nombre] = {5, 4, 2, 3, 1};
        return a.Genre < GP::Nombre ? rangs[a.Genre] : 1;
    }
    // The occupation is a fraction of a day, rounded here to whole minutes: 0.0625 gives 0.0625 *
    // 24 * 60 = 90. Infinity marks a missing session and is caught first, as it cannot be
    // converted to an integer.
    case 4: return std::isinf(a.Occupation) ? TauxSature : int32_t(std::floor(a.Occupation * 24 * 60 + 0.5));
    // The sign is reversed so that the busiest come first: 80 % gives -80, which sorts before the
    // -20 of 20 %.
    case 5: return a.TauxOccupation == TauxSansSession ? TauxSature : -a.TauxOccupation;
    case 6: return a.Genre == GP::Autre ? position(positions.Fonctions, &a) : TauxSature;
    // A class number whose name is empty counts as no class.
    case 7: return a.Classe != 0 && !NomClasse(a.Classe).empty() ? position(positions.Classes, a.Classe) : TauxSature;
    default: return 0;
    }
}

// The records of a table in the order of their texts.
std::vector<uint32_t> ParTexte(const cadre::Table& table, std::string (*texte)(uint32_t))
{
    std::vector<uint32_t> v = cadre::NumerosDansIndex(table, 0);
    // Stable, so records with equal texts keep the order they had in the index.
    std::stable_sort(v.begin(), v.end(), [&](uint32_t a, uint32_t b) { return ComparerNoms(texte(a), texte(b)) < 0; });
    return v;
}

// The list order: the key, then the name (each name collated once).
void Trier()
{
    // Sorts light pairs of converted name and row index instead of the rows themselves. The
    // comparison reads the keys in GLignes through the index, so the rows must stay in place until
    // the sort is over.
    std::vector<std::pair<std::u16string, size_t>> ordre;
    for (size_t i = 0; i < GLignes.size(); ++i)
        ordre.emplace_back(QString::fromStdString(GLignes[i].Nom).toStdU16String(), i);
    std::stable_sort(ordre.begin(), ordre.end(), [](const auto& x, const auto& y) {
        const int32_t a = GLignes[x.second].CleDeTri, b = GLignes[y.second].CleDeTri;
        return a != b ? a < b : ComparerTextesSansCasse(x.first, y.first) < 0;
    });
    std::vector<TArticleParticipant> triees;
    triees.reserve(GLignes.size());
    // Each index occurs once in the sorted pairs, so each row can be moved out rather than copied
    // before the new order replaces the old.
    for (const auto& o : ordre)
        triees.push_back(std::move(GLignes[o.second]));
    GLignes = std::move(triees);
}

// Shows the message and returns false, so that an edit can refuse and explain in a single return
// statement.
bool Refuser(const std::string& cle)
{
    Informer(TraduireCle(cle));
    return false;
}

// The deletion of one participant: a teacher withdrawn from the session's councils.
void Supprimer(uint8_t genre, uint32_t participant, uint32_t session)
{
    switch (genre) {
    case GP::Professeur: {
        XiPositionGuard garde(cadre::Handle(TableProfesseur));
        // The withdrawal takes no session argument and works on the current one, so the session
        // asked for is made current for the call and the earlier one put back afterwards. The
        // other genres are deleted as records and ignore the session.
        const uint32_t avant = SessionConseilCourante();
        FixerSessionConseilCourante(session);
        if (cadre::Chercher(TableProfesseur, participant))
            RetirerProfesseurCourantDesConseils();
        FixerSessionConseilCourante(avant);
        break;
    }
    case GP::President: SupprimerPresidentConseil(participant); break;
    case GP::Eleve: SupprimerEleveConseil(participant); break;
    case GP::ParentDEleve: SupprimerParentDEleveConseil(participant); break;
    default: SupprimerAutreParticipantConseil(participant); break;
    }
}

// A student delegate convoked to a council keeps his class (the message said).
bool ClasseModifiable(const TArticleParticipant& a)
{
    // A free participant passes at once; an occupied one gets the message here, so callers just
    // give up on false.
    if (!ParticipantEstOccupe(a.Genre, a.Participant))
        return true;
    Informer(TraduireCle("WinAffParticipantConseilDelegueUtilise") + " " + NomClasse(a.Classe) + " !");
    return false;
}

void Actualiser()
{
    MarquerBaseModifiee();
    ActualiserAffichages(true, false, false, 0);
    // Beside the sessions (the displays' own list) the participants list is refreshed itself: a participant made
    // or changed shows at once.
    if (GenreCourant() != GenreSelectionParticipants)
        if (const auto& liste = InfosGenre(GenreSelectionParticipants).Affichage)
            liste->Actualiser(false);
}

} // namespace win_aff_participant_conseil
namespace wapc = win_aff_participant_conseil;

// Packs genre and number into one integer, the form in which the selection holds participants:
// genre 2 with number 57 gives 2 * 65536 + 57 = 131129. The number has 16 bits at its disposal, so
// it must stay below 65536 to come back whole.
uint32_t CoderParticipant(uint8_t genre, uint32_t participant) { return uint32_t(genre) * 65536u + participant % 65536u; }

// The reverse of CoderParticipant: 131129 / 65536 gives genre 2 and the remainder 57 the number.
void DecoderParticipant(uint32_t code, uint8_t& genre, uint32_t& participant)
{
    genre = uint8_t(code / 65536u);
    participant = code % 65536u;
}

std::string TexteGenreParticipant(uint8_t genre)
{
    static constexpr const char* cles[] = {"WinAffParticipantConseilProfesseur", "WinAffParticipantConseilPresident",
                                           "WinAffParticipantConseilEleve", "WinAffParticipantConseilParentDEleve",
                                           "WinAffParticipantConseilAutre"};
    // A genre outside the table gives an empty text instead of reading past its end.
    return genre < 5 ? TraduireCle(cles[genre]) : std::string();
}

// Returned by reference, so a caller can change the sort column; the rows keep their order until
// CalculerClesDeTri is run.
uint8_t& ColonneDeTriParticipants() { return wapc::GColonneDeTri; }

void DetruireTableParticipants() { wapc::GLignes.clear(); }

// Calls the routine for the courses behind the participant's councils in the session, until it
// returns true; the result tells whether it did so. The way there depends on the genre: a teacher
// is a resource of the councils, a president is recorded on the courses, and the others are
// reached through their convocations.
bool ParcourirCoursDuParticipantDansSession(uint32_t session, uint8_t genre, uint32_t participant,
                                            const std::function<bool(uint32_t cours)>& routine)
{
    namespace GP = GenreParticipantConseil;
    // Gathered first: the routine may read other councils and courses.
    std::vector<uint32_t> cours;
    if (genre == GP::Professeur) {
        ParcourirConseilsDeRessourceDansSession(session, GenreRessource::Professeur, participant, [&] {
            cours.push_back(CoursDeConseil(XiNumeroCourant(cadre::Handle(TableConseilDeClasse))));
            return false;
        });
    } else if (genre == GP::President) {
        ParcourirCoursDePresidentConseil(participant, [&] {
            // The walk covers the president's courses whatever their session, so those whose
            // council belongs to another one are dropped here.
            const uint32_t c = XiNumeroCourant(TableCoursCourante());
            if (SessionDeConseil(ConseilDeCours(c)) == session)
                cours.push_back(c);
            return false;
        });
    } else {
        // The convocations also cover the other sessions; the council numbers are collected first
        // and filtered by session once that walk is finished.
        std::vector<uint32_t> conseils;
        ParcourirConvocationsDeParticipant(genre, participant, [&] {
            conseils.push_back(ConvocationsConseil::Courant()->ConseilDeClasse);
            return false;
        });
        for (const uint32_t conseil : conseils)
            if (SessionDeConseil(conseil) == session)
                cours.push_back(CoursDeConseil(conseil));
    }
    for (const uint32_t c : cours)
        if (routine(c))
            return true;
    return false;
}

// Lists the participants in the order in which they are met: council by council, the president,
// then the teachers, then those convoked. Session 0 or one that does not exist gives an empty
// list.
std::vector<std::pair<uint8_t, uint32_t>> ParticipantsDesConseilsDeSession(uint32_t session)
{
    namespace GP = GenreParticipantConseil;
    std::vector<std::pair<uint8_t, uint32_t>> participants;
    if (session == 0 || !ExisteSessionConseil(session))
        return participants;
    std::vector<uint32_t> conseils;
    ParcourirConseilsDeSession(session, [&] {
        conseils.push_back(XiNumeroCourant(cadre::Handle(TableConseilDeClasse)));
        return false;
    });
    std::map<std::pair<uint8_t, uint32_t>, bool> deja;
    // Lets a pair through once for the whole session, at its first meeting. A number of 0, as for
    // a council without a president, is ignored.
    const auto ajouter = [&](uint8_t genre, uint32_t participant) {
        if (participant != 0 && deja.emplace(std::make_pair(genre, participant), true).second)
            participants.emplace_back(genre, participant);
    };
    for (const uint32_t conseil : conseils) {
        const uint32_t cours = CoursDeConseil(conseil);
        ajouter(GP::President, ValeursCours(cours).PresidentConseil);
        std::vector<uint32_t> professeurs;
        ParcourirRessourcesDeGenreDuCours(
            cours, GenreRessource::Professeur,
            [&](const TVisiteRessource& v) {
                professeurs.push_back(v.Ressource);
                return 0;
            },
            TypeDomaineHebdomadaire::Toutes(), false, false, nullptr);
        for (const uint32_t p : professeurs)
            ajouter(GP::Professeur, p);
        for (const auto& [genre, participant] : ConvoquesDuConseil(conseil))
            ajouter(genre, participant);
    }
    return participants;
}

// Loads its own rows instead of using the list's, so the codes come out in name order whatever the
// list shows and however it is sorted, and the list itself is left untouched.
std::vector<uint32_t> ParticipantsCodesDeSession(uint32_t session)
{
    std::vector<TArticleParticipant> lignes;
    for (const auto& [genre, participant] : ParticipantsDesConseilsDeSession(session))
        lignes.push_back(wapc::Charger(genre, participant));
    std::stable_sort(lignes.begin(), lignes.end(), [](const TArticleParticipant& a, const TArticleParticipant& b) {
        return wapc::ComparerNoms(a.Nom, b.Nom) < 0;
    });
    std::vector<uint32_t> codes;
    for (const TArticleParticipant& a : lignes)
        codes.push_back(CoderParticipant(a.Genre, a.Participant));
    return codes;
}

// Rebuilds the rows from nothing. In session mode they are the participants of that session's
// councils, teachers included; otherwise they are the records of the four other genres, whether
// convoked or not, with an occupation measured against the current session. Occupation comes
// before the sort because columns 4 and 5 take their keys from it.
void RemplirParticipants(bool modeSession, uint32_t session)
{
    namespace GP = GenreParticipantConseil;
    wapc::GLignes.clear();
    std::map<std::pair<uint8_t, uint32_t>, bool> deja;
    if (modeSession) {
        for (const auto& [genre, participant] : ParticipantsDesConseilsDeSession(session))
            wapc::Ajouter(genre, participant, deja);
    } else {
        for (uint8_t genre = GP::President; genre <= GP::Autre; ++genre)
            if (const cadre::Table* table = TableDeGenreParticipant(genre))
                for (const uint32_t p : cadre::NumerosDansIndex(*table, 0))
                    wapc::Ajouter(genre, p, deja);
    }
    // Once per participant for the whole refresh: the sorts reuse it.
    for (TArticleParticipant& a : wapc::GLignes)
        CalculerOccupationParticipant(modeSession ? session : SessionConseilCourante(), a);
    CalculerClesDeTri();
}

// Recomputes the keys for the current column and sorts the rows again without reloading them,
// which is enough after a change of sort column.
void CalculerClesDeTri()
{
    auto& lignes = wapc::GLignes;
    wapc::TPositionsTri positions;
    // Gives 1 to the first item, 2 to the second, and so on. Two rows with the same name still get
    // different positions, in the order the stable sort left them.
    const auto numeroter = [](const auto& ordre, auto& carte) {
        for (size_t i = 0; i < ordre.size(); ++i)
            carte.emplace(ordre[i], int32_t(i) + 1);
    };
    const uint8_t colonne = wapc::GColonneDeTri;
    if (colonne == 2 || colonne == 6) {
        // The texts collated once each, not at every comparison.
        std::vector<std::pair<std::u16string, const TArticleParticipant*>> textes;
        // For the function column only other participants get a position; CleDeTri gives
        // TauxSature to the rest.
        for (const TArticleParticipant& a : lignes)
            if (colonne == 2 || a.Genre == GenreParticipantConseil::Autre)
                textes.emplace_back(QString::fromStdString(colonne == 2 ? a.Nom : a.Fonction).toStdU16String(), &a);
        std::stable_sort(textes.begin(), textes.end(),
                         [](const auto& x, const auto& y) { return ComparerTextesSansCasse(x.first, y.first) < 0; });
        std::vector<const TArticleParticipant*> ordre;
        for (const auto& t : textes)
            ordre.push_back(t.second);
        numeroter(ordre, colonne == 2 ? positions.Noms : positions.Fonctions);
    } else if (colonne == 1) {
        numeroter(wapc::ParTexte(TableCivilite, LibelleCivilite), positions.Civilites);
    } else if (colonne == 7) {
        numeroter(wapc::ParTexte(TableClasse, NomClasse), positions.Classes);
    }
    // Columns 3, 4 and 5 reach this point with empty maps, since their keys come straight from the
    // row. The keys must all be set before Trier, which moves the rows whose addresses serve as
    // map keys.
    for (TArticleParticipant& a : lignes)
        a.CleDeTri = wapc::CleDeTri(a, positions);
    wapc::Trier();
}

uint32_t NombreLignesParticipants() { return uint32_t(wapc::GLignes.size()); }

// Gives null for row 0 or a row past the end, which the edit functions rely on to reject a bad
// row. The pointer leads into the shared rows, which a refill or a sort replaces.
const TArticleParticipant* LigneParticipant(uint32_t ligne)
{
    return ligne >= 1 && ligne <= wapc::GLignes.size() ? &wapc::GLignes[ligne - 1] : nullptr;
}

// Returns the row number from 1, or 0 when the participant is not in the list.
uint32_t LigneDuParticipantListe(uint8_t genre, uint32_t participant)
{
    const auto& l = wapc::GLignes;
    const auto i = std::find_if(l.begin(), l.end(), [&](const TArticleParticipant& a) {
        return a.Genre == genre && a.Participant == participant;
    });
    return i == l.end() ? 0 : uint32_t(i - l.begin()) + 1;
}

// Finds the row whose name is the first one at or after the text, whatever column the list is
// sorted by. For "b" among "Ab", "Bd" and "Bc" it gives the row of "Bc". The result is 0 when the
// names all come before the text, and the upper row wins between equal names.
uint32_t LigneParticipantDuTexte(std::string_view texte)
{
    // Cut at 30 characters, the length to which names can be typed in the list.
    const std::string cherche = QString::fromUtf8(texte.data(), qsizetype(texte.size())).left(30).toStdString();
    const TArticleParticipant* trouve = nullptr;
    uint32_t ligne = 0;
    for (uint32_t i = 0; i < wapc::GLignes.size(); ++i) {
        const TArticleParticipant& a = wapc::GLignes[i];
        if (wapc::ComparerNoms(a.Nom, cherche) >= 0 && (trouve == nullptr || wapc::ComparerNoms(a.Nom, trouve->Nom) < 0)) {
            trouve = &a;
            ligne = i + 1;
        }
    }
    return ligne;
}

// Fills the two occupation fields from three amounts counted in session places: unavailable
// places, places of courses in the way, and places of the participant's councils. Without a valid
// session the fields take the markers that show as empty cells.
void CalculerOccupationParticipant(uint32_t session, TArticleParticipant& a)
{
    namespace GP = GenreParticipantConseil;
    if (session == 0 || !ExisteSessionConseil(session)) {
        a.Occupation = std::numeric_limits<double>::infinity();
        a.TauxOccupation = TauxSansSession;
        return;
    }
    const double d = DureeDePlaceDeSession(session);
    const int64_t placesSession = PlacesDansSessionDe(session);
    // One flag per place of the session; a negative count is taken as 0 so that it does not turn
    // into a huge size.
    std::vector<bool> indisponibles(size_t(std::max<int64_t>(placesSession, 0)), false);
    PlacesIndisponiblesDeParticipant(session, a.Genre, a.Participant, indisponibles);
    const int64_t nIndisponibles = std::count(indisponibles.begin(), indisponibles.end(), true);
    const int64_t placesConseils = wapc::PlacesDeConseils(session, a.Genre, a.Participant);
    int64_t k = 0, o = 0;
    // Courses in the way are looked up for teachers and students; for the other genres k and o
    // stay at 0.
    if (a.Genre == GP::Professeur || a.Genre == GP::Eleve) {
        XiPositionGuard gardeSession(cadre::Handle(TableSessionConseil));
        // The walk over the occurrences is given no session, so the session must be the current
        // record first; the guard keeps the position the table had.
        LireSessionConseil(session);
        ParcourirCoursGenantsDeParticipant(session, a.Genre, a.Participant, [&] {
            const TCours* c = TableCoursCourante();
            if (c == nullptr || c->StatutCours != 0 || c->Parente == 1 || c->Etat < 1 || c->Etat > 3)
                return 0;
            return ParcourirOccurrencesCoursCourantDansSession(
                [&](int32_t place, int32_t longueur) {
                    // k adds the full length of the occurrence, while o counts those of its places
                    // that are already unavailable, so that such a place is not deducted twice.
                    // The range test keeps an occurrence that overruns the session from indexing
                    // outside the flags.
                    k += longueur;
                    for (int32_t p = place; p < place + longueur; ++p)
                        if (p >= 0 && size_t(p) < indisponibles.size() && indisponibles[size_t(p)])
                            ++o;
                    return 0;
                },
                true);
        });
    }
    // With 40 places, 10 unavailable, 8 taken by courses and 3 of these in both groups, 10 + 8 - 3
    // = 15 places are occupied and 40 - 10 - 8 + 3 = 25 are free.
    const int64_t occupe = nIndisponibles + k - o;
    const int64_t libre = placesSession - nIndisponibles - k + o;
    // The rate is the share of the free places that councils take: 5 council places out of 25 free
    // give 20 %. With no free place there is nothing to divide by, and TauxSature is stored
    // instead.
    if (occupe < placesSession && libre > 0)
        a.TauxOccupation = int32_t(std::floor(100.0 * double(placesConseils) / double(libre) + 0.5));
    else
        a.TauxOccupation = TauxSature;
    // Courses and councils together, turned into time by the length of a place: 8 + 5 places of
    // half an hour, or 1/48 of a day, make 6 h 30.
    a.Occupation = double(k + placesConseils) * d;
}

// Tells whether the participant is used by a council, in any session. A teacher counts as occupied
// without a search, so a deletion treats him as a withdrawal from the councils.
bool ParticipantEstOccupe(uint8_t genre, uint32_t participant)
{
    namespace GP = GenreParticipantConseil;
    if (genre == GP::Professeur)
        return true;
    // The routine returns true at the first course found, which stops the walk and makes it a
    // plain test of existence. A president may also be convoked like the others, hence the second
    // walk below.
    if (genre == GP::President && ParcourirCoursDePresidentConseil(participant, [] { return true; }))
        return true;
    return ParcourirConvocationsDeParticipant(genre, participant, [] { return true; });
}

// Under student management an existing row cannot be turned into a delegate, because delegates are
// then tied to students and guardians; the creation row offers them, as it goes on to choose these
// people.
std::vector<uint8_t> GenresProposesParticipant(bool ligneCreation)
{
    namespace GP = GenreParticipantConseil;
    if (GestionElevesActive() && !ligneCreation)
        return {GP::President, GP::Autre};
    return {GP::President, GP::Eleve, GP::ParentDEleve, GP::Autre};
}

// The rule behind the editing, the cell background and the change functions. Columns 4 and 5 are
// computed and fall into the default; a teacher's row accepts no change; under student management
// the delegates' names, genres and classes are locked too.
bool CelluleParticipantModifiable(uint8_t colonne, uint32_t ligne)
{
    namespace GP = GenreParticipantConseil;
    const TArticleParticipant* a = LigneParticipant(ligne);
    if (cadre::ModeConsultation() || a == nullptr)
        return false;
    const bool gestion = GestionElevesActive();
    const bool delegueGere = gestion && (a->Genre == GP::Eleve || a->Genre == GP::ParentDEleve);
    switch (colonne) {
    case 1: return a->Genre != GP::Professeur && a->Genre != GP::Eleve && !(gestion && a->Genre == GP::ParentDEleve);
    case 2:
    case 3: return a->Genre != GP::Professeur && !delegueGere;
    case 6: return a->Genre == GP::Autre;
    case 7: return a->Genre == GP::Eleve && !gestion;
    default: return false;
    }
}

// Returns the number of the new record, or 0 when nothing was created. Teachers cannot be created
// here, and a failed creation is reported as a participant already in the list.
uint32_t CreerParticipant(uint8_t genre, const std::string& nom, uint32_t classe)
{
    namespace GP = GenreParticipantConseil;
    if (genre == GP::Professeur || genre > GP::Autre || cadre::ModeConsultation())
        return 0;
    bool cree = false;
    switch (genre) {
    case GP::President: cree = CreerPresidentConseil(nom); break;
    case GP::Eleve: cree = CreerEleveConseil(nom, classe); break;
    case GP::ParentDEleve: cree = CreerParentDEleveConseil(nom); break;
    default: cree = CreerAutreParticipantConseil(nom); break;
    }
    if (!cree) {
        wapc::Refuser("WinAffParticipantConseilDejaDansLaListe");
        return 0;
    }
    wapc::Actualiser();
    return XiNumeroCourant(cadre::Handle(*TableDeGenreParticipant(genre)));
}

bool RenommerParticipant(uint32_t ligne, const std::string& nom)
{
    namespace GP = GenreParticipantConseil;
    TArticleParticipant* a = const_cast<TArticleParticipant*>(LigneParticipant(ligne));
    // Reading the participant comes last in the test because it makes the record current, and the
    // rename functions below act on the current record.
    if (a == nullptr || !CelluleParticipantModifiable(2, ligne) || !LireParticipant(a->Genre, a->Participant))
        return false;
    bool fait = false;
    switch (a->Genre) {
    case GP::President: fait = RenommerPresidentConseilCourant(nom); break;
    case GP::Eleve: fait = RenommerEleveConseilCourant(nom); break;
    case GP::ParentDEleve: fait = RenommerParentDEleveConseilCourant(nom); break;
    default: fait = RenommerAutreParticipantConseilCourant(nom); break;
    }
    if (!fait)
        return wapc::Refuser("WinAffParticipantConseilDejaDansLaListe");
    // Read back from the record instead of copied from the argument, so the row shows the name as
    // it was stored.
    a->Nom = NomParticipantCourant(a->Genre);
    wapc::Actualiser();
    return true;
}

// Makes no message of its own: false means the cell is locked, the record cannot be read or the
// change was refused, and the row then keeps its civility.
bool ChangerCiviliteParticipant(uint32_t ligne, uint32_t civilite)
{
    namespace GP = GenreParticipantConseil;
    TArticleParticipant* a = const_cast<TArticleParticipant*>(LigneParticipant(ligne));
    if (a == nullptr || !CelluleParticipantModifiable(1, ligne) || !LireParticipant(a->Genre, a->Participant))
        return false;
    const bool fait = a->Genre == GP::President      ? ChangerCivilitePresidentConseilCourant(civilite)
                      : a->Genre == GP::ParentDEleve ? ChangerCiviliteParentDEleveConseilCourant(civilite)
                                                     : ChangerCiviliteAutreParticipantConseilCourant(civilite);
    if (fait) {
        a->Civilite = civilite;
        wapc::Actualiser();
    }
    return fait;
}

bool ChangerFonctionParticipant(uint32_t ligne, const std::string& fonction)
{
    TArticleParticipant* a = const_cast<TArticleParticipant*>(LigneParticipant(ligne));
    // The order matters: the record is made current before the function is written to it, and the
    // write is not attempted if an earlier test fails.
    if (a == nullptr || !CelluleParticipantModifiable(6, ligne) || !LireParticipant(a->Genre, a->Participant) ||
        !ChangerFonctionAutreParticipantConseilCourant(fonction))
        return false;
    a->Fonction = FonctionAutreParticipantConseilCourant();
    wapc::Actualiser();
    return true;
}

bool ChangerClasseParticipant(uint32_t ligne, uint32_t classe)
{
    TArticleParticipant* a = const_cast<TArticleParticipant*>(LigneParticipant(ligne));
    // The test that may show a message comes after the silent ones, so a locked cell is refused
    // without a word and a convoked delegate with an explanation.
    if (a == nullptr || !CelluleParticipantModifiable(7, ligne) || !wapc::ClasseModifiable(*a) ||
        !LireEleveConseil(a->Participant))
        return false;
    if (!ChangerClasseEleveConseilCourant(classe))
        return wapc::Refuser("WinAffParticipantConseilDejaDansLaListe");
    a->Classe = classe;
    wapc::Actualiser();
    return true;
}

// A genre has its own table, so changing it means making a new record, moving the civility and
// unavailabilities to it, and deleting the old one. The creation comes first: if it is refused,
// the old record is still intact.
bool ChangerGenreParticipant(uint32_t ligne, uint8_t genre, uint32_t classe)
{
    namespace GP = GenreParticipantConseil;
    TArticleParticipant* a = const_cast<TArticleParticipant*>(LigneParticipant(ligne));
    if (a == nullptr || !CelluleParticipantModifiable(3, ligne) || genre == a->Genre || genre == GP::Professeur ||
        genre > GP::Autre)
        return false;
    const auto proposes = GenresProposesParticipant(false);
    // The proposals are checked again here because the function can be called without the choice
    // window; a student delegate cannot be made without a class.
    if (std::find(proposes.begin(), proposes.end(), genre) == proposes.end() || (genre == GP::Eleve && classe == 0))
        return false;
    // A participant in use keeps its genre.
    if (ParticipantEstOccupe(a->Genre, a->Participant)) {
        wapc::Informer(a->Nom + " " + TraduireCle("WinAffParticipantConseilParticipantUtilise"));
        return false;
    }
    // A copy of the old values, since the name, civility and number are still needed after the new
    // record has been created.
    const TArticleParticipant ancien = *a;
    const uint32_t nouveau = CreerParticipant(genre, ancien.Nom, genre == GP::Eleve ? classe : 0);
    if (nouveau == 0)
        return false;
    // Student delegates have no civility to receive; for the other genres the new record is made
    // current so that the old civility can be written to it.
    if (genre != GP::Eleve && LireParticipant(genre, nouveau)) {
        if (genre == GP::President)
            ChangerCivilitePresidentConseilCourant(ancien.Civilite);
        else if (genre == GP::ParentDEleve)
            ChangerCiviliteParentDEleveConseilCourant(ancien.Civilite);
        else
            ChangerCiviliteAutreParticipantConseilCourant(ancien.Civilite);
    }
    // The unavailabilities go with the person to the new record.
    struct TIndispo {
        uint32_t Session, Debut, Fin;
    };
    // Collected first and created after the walk, because creating them adds records to the very
    // table being walked.
    std::vector<TIndispo> indisponibilites;
    ParcourirIndisponibilitesDeParticipant(ancien.Genre, ancien.Participant, [&] {
        const auto* i = cadre::Article<TIndisponibiliteParticipantConseil>(TableIndisponibiliteParticipantConseil);
        indisponibilites.push_back({i->SessionConseil, i->PlaceDebut, i->PlaceFin});
        return false;
    });
    for (const TIndispo& i : indisponibilites)
        CreerIndisponibiliteParticipantConseil(i.Session, genre, nouveau, i.Debut, i.Fin);
    // Session 0 is enough: the session serves for teachers alone, and their genre column cannot be
    // edited.
    wapc::Supprimer(ancien.Genre, ancien.Participant, 0);
    *a = wapc::Charger(genre, nouveau);
    a->CleDeTri = ancien.CleDeTri;
    a->Occupation = ancien.Occupation;
    a->TauxOccupation = ancien.TauxOccupation;
    wapc::Actualiser();
    return true;
}

// Splits the chosen rows into occupied and free, asks the question that fits, then deletes what
// was agreed. Row numbers that match nothing are skipped, and a refusal leaves everything as it
// was.
bool SupprimerLignesParticipants(const std::vector<uint32_t>& lignes, uint32_t session)
{
    namespace GP = GenreParticipantConseil;
    if (lignes.empty() || cadre::ModeConsultation())
        return false;
    // Copies, not pointers: the deletion below works from them whatever happens to the shared rows
    // in the meantime.
    std::vector<TArticleParticipant> tous, libres;
    for (const uint32_t l : lignes)
        if (const TArticleParticipant* a = LigneParticipant(l)) {
            tous.push_back(*a);
            if (!ParticipantEstOccupe(a->Genre, a->Participant))
                libres.push_back(*a);
        }
    if (tous.empty())
        return false;
    // n counts the occupied participants and f the free ones. With three rows of which one is
    // occupied, n is 1 and f is 2: the first question covers the three, and if it is refused a
    // second one offers the two free ones.
    const int32_t n = int32_t(tous.size() - libres.size());
    const int32_t f = int32_t(libres.size());
    const auto demander = [](const std::string& texte) { return wapc::Question(texte) == ResultatMessage::Oui; };
    const auto format = [](const char* cle, int32_t nombre) { return TraduireCleFormat(cle, {nombre}); };
    const std::vector<TArticleParticipant>* aSupprimer = nullptr;
    if (n == 0) {
        if (demander(f == 1 ? TraduireCle("WinAffParticipantConseilConfirmeSuppressionParticipantLibre")
                            : format("WinAffParticipantConseilFormatSuppressionParticipantsLibres", f)))
            aSupprimer = &libres;
    } else if (f > 0) {
        if (demander(n == 1 ? TraduireCle("WinAffParticipantConseilConfirmeSuppressionParticipantOccupeEtLibres")
                            : format("WinAffParticipantConseilSuppressionParticipantsOccupesEtLibres", n)))
            aSupprimer = &tous;
        else if (demander(f == 1 ? TraduireCle("WinAffParticipantConseilConfirmeSuppressionParticipantLibreMaisPasOccupes")
                                 : format("WinAffParticipantConseilFormatSuppressionParticipantsLibresMaisPasOccupes", f)))
            aSupprimer = &libres;
    } else if (tous.size() == 1) {
        const uint8_t g = tous[0].Genre;
        // For a teacher, or a delegate under student management, the question speaks of
        // withdrawing the participant from the councils instead of deleting him.
        const bool retrait = g == GP::Professeur || (GestionElevesActive() && (g == GP::Eleve || g == GP::ParentDEleve));
        if (demander(TraduireCle(retrait ? "WinAffParticipantConseilConfirmeEnleveParticipantOccupe"
                                         : "WinAffParticipantConseilConfirmeSuppressionParticipantOccupe")))
            aSupprimer = &tous;
    } else if (demander(format("WinAffParticipantConseilFormatSuppressionParticipantsOccupes", n))) {
        aSupprimer = &tous;
    }
    if (aSupprimer == nullptr)
        return false;
    for (const TArticleParticipant& a : *aSupprimer)
        wapc::Supprimer(a.Genre, a.Participant, session);
    // The selection holds codes of participants that are now gone, so it is emptied before the
    // displays are refreshed.
    ViderSelectionGenre(wapc::GenreSelectionParticipants);
    wapc::Actualiser();
    return true;
}

void NettoyerRessourcesConvoquees()
{
    // A deletion: asked whatever the confirmation preference.
    if (cadre::ModeConsultation() ||
        wapc::Question(TraduireCle("WinAffParticipantConseilNettoyerRessourcesConvoquees")) != ResultatMessage::Oui)
        return;
    SupprimerTousLesElevesConseil();
    SupprimerTousLesParentsDEleveConseil();
    ReinitialiserPlanningConseils();
    wapc::Actualiser();
}

// ---- The list window

namespace win_aff_participant_conseil {

// The columns, numbered as the sort's; row 0 the dummy column.
struct TColonneParticipant : TColonneListe {
    const char* Conseil = nullptr;
    // Handed out by TitreFixe as the column's title; null for the dummy column.
    const char* Titre = nullptr;
};
const std::vector<TColonneParticipant>& Colonnes()
{
    // The position in the table is the column's number for the sort, the drawing and the editing,
    // so a row inserted in the middle would shift the cases of those functions. The last value of
    // the inner braces tells whether the column takes entries, false for the two computed ones.
    static const std::vector<TColonneParticipant> table{
        {{"0", {}, LargeursColonneBidon, 0, false}, nullptr, nullptr},
        {{"ColParticipantCivilite", {}, LargeursColonneCommunes, 50, true},
         "FicListeParticipantConseilHintCiviliteParticipant", "WinAffParticipantConseilCiviliteRessConvoquee"},
        {{"ColParticipantNom", {}, LargeursColonneCommunes, 185, true}, "FicListeParticipantConseilHintNomParticipant",
         "WinAffParticipantConseilRessConvoquee"},
        {{"ColParticipantAttribut", {}, LargeursColonneCommunes, 90, true},
         "FicListeParticipantConseilHintAttributParticipant", "WinAffParticipantConseilAttributRessConvoquee"},
        {{"ColParticipantOccupation", {}, LargeursColonneCommunes, 50, false},
         "FicListeParticipantConseilHintOccupationParticipant", "WinAffParticipantConseilOccRessConvoquee"},
        {{"ColParticipantTOP", {}, LargeursColonneCommunes, 40, false}, "FicListeParticipantConseilHintTOPParticipant",
         "WinAffParticipantConseilTOPRessConvoquee"},
        {{"ColParticipantFonction", {}, LargeursColonneCommunes, 105, true},
         "FicListeParticipantConseilHintFonctionParticipant", "WinAffParticipantConseilFonctionRessConvoquee"},
        {{"ColParticipantClasse", {}, LargeursColonneCommunes, 110, true},
         "FicListeParticipantConseilHintClasseParticipant", "WinAffParticipantConseilClasseRessConvoquee"},
    };
    return table;
}
} // namespace win_aff_participant_conseil

const char* NomColonneParticipant(uint8_t colonne)
{
    const auto& c = wapc::Colonnes();
    // Null for the dummy column 0 and for numbers past the last column. The name comes from a
    // static table, so the pointer stays valid.
    return colonne >= 1 && colonne < c.size() ? c[colonne].Nom.data() : nullptr;
}

uint8_t IndiceColonneParticipant(std::string_view nom)
{
    const auto& c = wapc::Colonnes();
    // Starts at 1, so the dummy column's name gives 0 just as an unknown name does.
    for (size_t i = 1; i < c.size(); ++i)
        if (nom == c[i].Nom.data())
            return uint8_t(i);
    return 0;
}

namespace win_aff_participant_conseil {

const std::vector<TColonneFicheListe>& ColonnesFiche()
{
    // Built at the first call, which the initialisation of GenreFicheParticipants makes; a
    // function's static is certain to exist by then, whatever the order of the declarations.
    static const std::vector<TColonneFicheListe> colonnes = ColonnesFicheListeDeTable(Colonnes());
    return colonnes;
}

// The text of a cell; the TOP of a participant without free time in red.
std::string TexteCellule(const TArticleParticipant& a, uint8_t colonne)
{
    switch (colonne) {
    case 1: return a.Civilite != 0 ? LibelleCivilite(a.Civilite) : std::string();
    case 2: return a.Nom;
    case 3: return TexteGenreParticipant(a.Genre);
    case 4: return std::isinf(a.Occupation) ? std::string() : TOutilDuree::DureeEnChaine(AffecterDuree(a.Occupation));
    case 5:
        // Gives an empty text without a session, "XXX" when no place is free, and otherwise the
        // rate, such as "20 %".
        return a.TauxOccupation == TauxSansSession ? std::string()
               : a.TauxOccupation == TauxSature    ? std::string("XXX")
                                                   : std::to_string(a.TauxOccupation) + " %";
    case 6: return a.Fonction;
    case 7: return a.Classe != 0 ? NomClasse(a.Classe) : std::string();
    default: return {};
    }
}

void DessinerCellule(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, uint8_t etat)
{
    QPainter* p = liste->Canvas();
    const uint32_t donnee = LigneDeDonneesFicheListe(liste, ligne);
    // A list row without a participant behind it draws nothing.
    const TArticleParticipant* a = LigneParticipant(donnee);
    if (p == nullptr || a == nullptr)
        return;
    p->save();
    // Cells that cannot be edited take the list's background colour. Consultation mode is left out
    // because no cell is editable then and the whole list would be filled; a selected cell keeps
    // its highlight.
    if (!cadre::ModeConsultation() && (etat & gdSelected) == 0 && !CelluleParticipantModifiable(colonne, donnee))
        p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    if (colonne == 5 && a->TauxOccupation == TauxSature)
        p->setPen(Qt::red);
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(TexteCellule(*a, colonne)),
                         (colonne == 4 || colonne == 5 ? DT_RIGHT : DT_LEFT) | DT_SINGLELINE);
    p->restore();
}

// A text typed in place over the cell (trimmed); false when cancelled.
bool SaisirTexte(TVokStringList* liste, int32_t colonne, int32_t ligne, std::string& texte, int32_t longueur,
                 bool obligatoire)
{
    TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
    return SaisirTexteDansListe(liste, TypeDonnee::Texte, colonne, ligne, longueur, true, obligatoire, nullptr, fin, texte);
}

// A plain choice among the texts in the shared selection window, beside the list: the row chosen (from 0), -1
// when cancelled.
int32_t ChoisirTexte(TVokStringList* liste, const char* titre, int32_t largeur, const std::vector<std::string>& textes,
                     const char* annuler = "WinAffParticipantConseilFermer")
{
    TFicheSelection* fiche = FicheSelection();
    if (fiche == nullptr || textes.empty())
        return -1;
    TFicheSelection& f = *fiche;
    // The selection window is shared, so a choice still open in it is cancelled before its columns
    // and texts are replaced.
    if (f.isVisible())
        f.Annuler();
    f.Contexte = {};
    f.Preparer(0, 0, false, false, false);
    f.SetCaption(QString::fromStdString(TraduireCle(titre)));
    f.BoutonAnnuler->SetCaption(QString::fromStdString(TraduireCle(annuler)));
    f.ListeSelection->SupprimerColonnes();
    // The texts are captured by copy because the column stays in the shared window after this
    // function has returned.
    f.ListeSelection->AjouterColonne(
        "1", largeur, nullptr, nullptr,
        [textes](TVokStringList* l, int32_t, int32_t rang, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            // The row number received counts the fixed rows: with one fixed row, row 1 shows text
            // 0.
            const int32_t i = rang - l->FixedRows();
            if (p != nullptr && i >= 0 && size_t(i) < textes.size())
                DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(textes[size_t(i)]), DT_LEFT | DT_SINGLELINE);
        },
        [&f](TVokStringList*, int32_t, int32_t, TypeToucheDeValidation&, bool& suite) {
            // A click on an entry is the choice itself: the window is validated at once and no
            // editing follows.
            suite = false;
            f.Valider();
        },
        "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    f.ListeSelection->Liste()->SetOptions(goFixedHorzLine | goHorzLine | goThumbTracking);
    const QRect ecran(liste->mapToGlobal(QPoint(0, 0)), liste->size());
    // The search for typed letters: the first text that begins with them, without regard to case,
    // as a row from 1, or -1 when there is none.
    const auto recherche = [textes](const std::string& texte) {
        for (size_t i = 0; i < textes.size(); ++i)
            if (QString::fromStdString(textes[i]).startsWith(QString::fromStdString(texte), Qt::CaseInsensitive))
                return int32_t(i) + 1;
        return -1;
    };
    if (f.Executer(ecran, int32_t(textes.size()), {}, recherche) != 1 || f.ListeSelection->NombreLignesSelectionnees() == 0)
        return -1;
    // The selected row counts from 1 and the result from 0, hence the subtraction.
    return int32_t(f.ListeSelection->LigneSelectionnee(1)) - 1;
}

// A class chosen among those with a name, in name order; 0 when cancelled.
uint32_t ChoisirClasse(TVokStringList* liste)
{
    // The names are made from the already filtered classes in the same order, so the index chosen
    // in one list is valid in the other.
    std::vector<uint32_t> classes = ParTexte(TableClasse, NomClasse);
    std::erase_if(classes, [](uint32_t c) { return NomClasse(c).empty(); });
    std::vector<std::string> noms;
    for (const uint32_t c : classes)
        noms.push_back(NomClasse(c));
    const int32_t k = ChoisirTexte(liste, "WinConstClasses", 170, noms);
    return k < 0 ? 0 : classes[size_t(k)];
}

std::string NomDeLEleve(uint32_t eleve)
{
    XiPositionGuard garde(cadre::Handle(TableEleve));
    return cadre::Chercher(TableEleve, eleve) ? NomCompletEleveCourant() : std::string();
}

// The creation row: the genre chosen, then the name typed in place (for a student delegate the class chosen next,
// for an other participant the function typed); under student management the delegates are chosen among the
// students and the guardians.
void CreerDepuisLaLigneDeCreation(TVokStringList* liste, int32_t colonneGrille, int32_t ligne)
{
    namespace GP = GenreParticipantConseil;
    if (cadre::ModeConsultation())
        return;
    const std::vector<uint8_t> genres = GenresProposesParticipant(true);
    std::vector<std::string> textes;
    for (const uint8_t g : genres)
        textes.push_back(TexteGenreParticipant(g));
    const int32_t choix = ChoisirTexte(liste, "WinAffParticipantConseilAttributs", 140, textes);
    if (choix < 0)
        return;
    const uint8_t genre = genres[size_t(choix)];
    if (GestionElevesActive() && genre == GP::ParentDEleve) {
        std::vector<uint32_t> responsables;
        if (!ChoisirResponsablesConseil(0, &responsables))
            return;
        // Guardians who already have a parent delegate are skipped, so choosing one again makes no
        // duplicate.
        for (const uint32_t r : responsables)
            if (!ChercherParentDEleveConseilParResponsable(r))
                CreerParentDEleveConseilDeResponsable(r);
        Actualiser();
        return;
    }
    if (GestionElevesActive() && genre == GP::Eleve) {
        if (NombreEleves() == 0) {
            Refuser("WinAffParticipantConseilPasEleve");
            return;
        }
        // Students who are already delegates are skipped. For the others the delegate is created
        // with the student's name and class, then linked to the student; the link acts on the
        // current record, so it must follow its creation directly.
        for (const uint32_t eleve : ExecuterFicheListeSelection(QPoint(300, 200),
                                                                TraduireCle("WinAffParticipantConseilSelectionnez"), 2, 0))
            if (!EleveEstDelegue(eleve) && CreerEleveConseil(NomDeLEleve(eleve), ClasseDeEleve(eleve)))
                ChangerEleveDeEleveConseilCourant(eleve);
        Actualiser();
        return;
    }
    // The name, then an other participant's function, are typed in their own columns.
    auto colonneDe = [&](uint8_t colonne) {
        // Visible positions count from 1 and grid columns from 0. A column that is not shown gives
        // a negative result, and the entry then opens in the column that was clicked.
        const int32_t position = liste->PositionVisible(liste->IndiceColonne(NomColonneParticipant(colonne))) - 1;
        return position >= 0 ? position : colonneGrille;
    };
    std::string nom;
    // The record is made after the name, and for a student the class, have been given, so
    // cancelling either one leaves nothing behind.
    if (!SaisirTexte(liste, colonneDe(2), ligne, nom, 30, true) || nom.empty())
        return;
    uint32_t classe = 0;
    if (genre == GP::Eleve && (classe = ChoisirClasse(liste)) == 0)
        return;
    const uint32_t cree = CreerParticipant(genre, nom, classe);
    if (cree == 0 || genre != GP::Autre)
        return;
    std::string fonction;
    // The function is optional: when it is cancelled, the participant just created stays without
    // one. The record is read again because the change acts on the current record.
    if (SaisirTexte(liste, colonneDe(6), ligne, fonction, 16, false) && LireAutreParticipantConseil(cree) &&
        ChangerFonctionAutreParticipantConseilCourant(fonction))
        Actualiser();
}

void Saisir(TVokStringList* liste, uint8_t colonne, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation&,
            bool& continuer)
{
    // Set before the early returns, so that an entry here does not lead on to another cell.
    continuer = false;
    if (EstLigneCreationFicheListe(liste, ligne)) {
        CreerDepuisLaLigneDeCreation(liste, colonneGrille, ligne);
        return;
    }
    const uint32_t donnee = LigneDeDonneesFicheListe(liste, ligne);
    const TArticleParticipant* a = LigneParticipant(donnee);
    if (a == nullptr || !CelluleParticipantModifiable(colonne, donnee))
        return;
    if (colonne == 1) {
        if (uint32_t civilite = 0;
            ChoisirCiviliteDansListe(liste, "WinAffParticipantConseilCivilites", "WinAffParticipantConseilFermer", civilite))
            ChangerCiviliteParticipant(donnee, civilite);
        return;
    }
    if (colonne == 3) {
        const std::vector<uint8_t> genres = GenresProposesParticipant(false);
        std::vector<std::string> textes;
        for (const uint8_t g : genres)
            textes.push_back(TexteGenreParticipant(g));
        const int32_t choix = ChoisirTexte(liste, "WinAffParticipantConseilAttributs", 140, textes);
        if (choix < 0)
            return;
        // A student delegate is made once his class is chosen; an other participant then takes his function.
        const uint8_t genre = genres[size_t(choix)];
        // The class is asked for before anything is changed, and not at all when the row is
        // already a student delegate; cancelling it abandons the change of genre.
        uint32_t classe = 0;
        if (genre == GenreParticipantConseil::Eleve && genre != a->Genre && (classe = ChoisirClasse(liste)) == 0)
            return;
        if (ChangerGenreParticipant(donnee, genre, classe) && genre == GenreParticipantConseil::Autre) {
            std::string fonction;
            const int32_t colonneFonction = liste->PositionVisible(liste->IndiceColonne(NomColonneParticipant(6))) - 1;
            if (colonneFonction >= 0 && SaisirTexte(liste, colonneFonction, ligne, fonction, 16, false))
                ChangerFonctionParticipant(donnee, fonction);
        }
        return;
    }
    if (colonne == 7) {
        // Tested before the class window opens, so the user is not asked to choose a class that
        // would then be refused.
        if (!ClasseModifiable(*a))
            return;
        if (const uint32_t classe = ChoisirClasse(liste))
            ChangerClasseParticipant(donnee, classe);
        return;
    }
    // Columns 2 and 6 are the ones left at this point, since the computed columns were refused
    // above. The entry starts from the present text; a name takes up to 30 characters and cannot
    // be empty, a function up to 16 and can be.
    std::string texte = colonne == 2 ? a->Nom : a->Fonction;
    if (colonne == 2 && SaisirTexte(liste, colonneGrille, ligne, texte, 30, true) && !texte.empty())
        RenommerParticipant(donnee, texte);
    else if (colonne == 6 && SaisirTexte(liste, colonneGrille, ligne, texte, 16, false))
        ChangerFonctionParticipant(donnee, texte);
}

// What the generic list needs to know of participants. Elements are the codes of CoderParticipant
// instead of row numbers, so a selection still points to the same people after a sort;
// ElementDeLigne and LigneDElement convert between the two.
const TGenreFicheListe GenreFicheParticipants{
    .GenreRessource = GenreSelectionParticipants,
    .ColonneTriParDefaut = "ColParticipantNom",
    .Tri = [] { return GColonneDeTri; },
    .RemplirLignes = [](uint8_t tri) {
        // A number outside 1 to 7 leaves the present sort column as it is.
        if (tri >= 1 && tri <= 7)
            GColonneDeTri = tri;
        const TCustomFicheListeParticipantsSessions* l = GListeAffichee.data();
        // The mode and session come from the window last built; once it is gone, the rows are
        // filled in session mode for the current session.
        RemplirParticipants(l == nullptr || l->ModeSession(), l != nullptr ? l->Session() : SessionConseilCourante());
    },
    .MettreAJourLignes = CalculerClesDeTri,
    .NombreLignes = NombreLignesParticipants,
    .LibererLignes = DetruireTableParticipants,
    .Colonnes = ColonnesFiche(),
    .DessinerCellule = DessinerCellule,
    .Saisir = Saisir,
    .Saisissable = [](uint8_t colonne) { return colonne < Colonnes().size() && Colonnes()[colonne].Saisie; },
    .ColonneCreation = 3,
    .ElementDeLigne = [](uint32_t ligne) {
        const TArticleParticipant* a = LigneParticipant(ligne);
        return a != nullptr ? CoderParticipant(a->Genre, a->Participant) : 0u;
    },
    .LigneDElement = [](uint32_t code) {
        uint8_t genre = 0;
        uint32_t participant = 0;
        DecoderParticipant(code, genre, participant);
        return LigneDuParticipantListe(genre, participant);
    },
    .TitreFixe = [](uint8_t colonne) { return colonne < Colonnes().size() ? Colonnes()[colonne].Titre : nullptr; },
};

} // namespace win_aff_participant_conseil

bool ChoisirCiviliteDansListe(TVokStringList* liste, const char* titre, const char* annuler, uint32_t& civilite)
{
    // Row 1 none; then the civilities in the order of their labels (the placeholder, first, is none too).
    std::vector<uint32_t> civilites = wapc::ParTexte(TableCivilite, LibelleCivilite);
    // Records without a label are removed, as the first entry of the window already stands for no
    // civility.
    std::erase_if(civilites, [](uint32_t c) { return LibelleCivilite(c).empty(); });
    std::vector<std::string> textes{TraduireCle("FicRessoRien")};
    for (const uint32_t c : civilites)
        textes.push_back(LibelleCivilite(c));
    const int32_t choix = wapc::ChoisirTexte(liste, titre, 140, textes, annuler);
    if (choix < 0)
        return false;
    // The first entry shifts the others by one: choice 3 is civilites[2], while choice 0 gives the
    // civility without a label.
    civilite = choix == 0 ? CiviliteSansLibelle() : civilites[size_t(choix - 1)];
    return true;
}

TCustomFicheListeParticipantsSessions::TCustomFicheListeParticipantsSessions(bool modeSession, QWidget* parent)
    : TFicheListeGenre(wapc::GenreFicheParticipants, parent), FModeSession(modeSession)
{
    ConstruirePanneaux({"FicheListeParticipantConseil", "PanelListeParticipantConseil", "PanelListeParticipantsListe",
                        "ListeParticipants", "PanelTitreListeParticipantConseil"});
    FTitre = TraduireCle("WinAffParticipantConseilRessConvoquee");
    FTitreLong = FTitre;
    FListe->Liste()->SetDefaultRowHeight(16);
    // A choice or a deletion only outside consultation mode.
    FListe->SurRequeteModification = [](QObject*, TListCoord) { return !cadre::ModeConsultation(); };
    // Deletion follows the same rule as editing, so consultation mode closes both.
    FListe->SurRequeteSuppression = FListe->SurRequeteModification;
    FListe->SurSuppression = [this](QObject*) { SupprimerParticipantsSelectionnes(); };
    FPanelFenetre->hide();
    // The last window built becomes the one whose mode and session fill the shared rows.
    wapc::GListeAffichee = this;
}

// Answers for one interface. The cast gives the address of that part of the object, which can
// differ from the address of the window itself.
int32_t TCustomFicheListeParticipantsSessions::QueryInterface(const TGUID& iid, void** out)
{
    if (iid == ISousListeSessionConseil::IID) {
        *out = static_cast<ISousListeSessionConseil*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

// Locates nothing: the outputs are set to 0 and the result is false, whatever the element.
bool TCustomFicheListeParticipantsSessions::LocaliserElement(uint32_t, uint32_t& premiereRessource, uint8_t& premierGenre,
                                                             uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    premiereRessource = derniereRessource = 0;
    premierGenre = dernierGenre = 0;
    return false;
}

void TCustomFicheListeParticipantsSessions::Compteurs(int32_t&, int32_t&, int32_t&) {}

int32_t TCustomFicheListeParticipantsSessions::ElementsAffiches(std::vector<uint32_t>& elements)
{
    return TousLesElements(elements);
}

int32_t TCustomFicheListeParticipantsSessions::TousLesElements(std::vector<uint32_t>& elements)
{
    elements.clear();
    // Sorts pointers so that the shared rows keep the order shown; the codes returned are in name
    // order whatever the sort column.
    std::vector<const TArticleParticipant*> parNom;
    for (const TArticleParticipant& a : wapc::GLignes)
        parNom.push_back(&a);
    std::stable_sort(parNom.begin(), parNom.end(), [](const TArticleParticipant* a, const TArticleParticipant* b) {
        return wapc::ComparerNoms(a->Nom, b->Nom) < 0;
    });
    for (const TArticleParticipant* a : parNom)
        elements.push_back(CoderParticipant(a->Genre, a->Participant));
    return int32_t(elements.size());
}

// The selection holds codes, whereas the deletion takes row numbers. A selected participant who is
// no longer in the list gives row 0 and is left out.
void TCustomFicheListeParticipantsSessions::SupprimerParticipantsSelectionnes()
{
    std::vector<uint32_t> lignes;
    TListeCardinauxTemporaire selection;
    LireSelection(selection.L);
    for (uint32_t i = 0; i < selection.L.Nombre; ++i) {
        uint8_t genre = 0;
        uint32_t participant = 0;
        DecoderParticipant(selection.L.Elements[i], genre, participant);
        if (const uint32_t l = LigneDuParticipantListe(genre, participant))
            lignes.push_back(l);
    }
    SupprimerLignesParticipants(lignes, FSession);
}

void TCustomFicheListeParticipantsSessions::SelectionnerTousLesParticipants()
{
    // The selection kept for the genre and the one shown in the list are both emptied first. The
    // rows are then selected in the list, read back into the genre's selection and written out
    // again, before the displays are refreshed on the result.
    ViderSelectionGenre(wapc::GenreSelectionParticipants);
    FListe->ViderSelection();
    for (uint32_t ligne = 1; ligne <= NombreLignesParticipants(); ++ligne)
        FListe->SelectionnerLigne(ligne);
    TypeInfosListe& infos = InfosGenre(wapc::GenreSelectionParticipants);
    LireSelection(infos.Selection);
    EcrireSelection(infos.Selection);
    ActualiserAffichages(true, false, false, 0);
}

TCustomFicheListeParticipantsSessions* ListeParticipantsAffichee()
{
    TCustomFicheListeParticipantsSessions* l = wapc::GListeAffichee.data();
    // A list window lent to a display shows through its list, which the display's panel holds.
    return l != nullptr && (l->isVisible() || (l->Liste() != nullptr && l->Liste()->isVisible())) ? l : nullptr;
}

void InscrireWinAffParticipantConseil()
{
    // Puts the shared rows and the sort column back to their starting values, then registers the
    // converter that splits a code for the rest of the program.
    VOK_UNITE_INSCRITE();
    wapc::GLignes.clear();
    wapc::GColonneDeTri = 2;
    InfosGenre(wapc::GenreSelectionParticipants).ConvertisseurElement = [](uint32_t element, uint32_t& converti,
                                                                          uint32_t& a, uint32_t& b, uint32_t& c) {
        // Code 262156, for instance, is 4 * 65536 + 12: the converted number and c receive 12, a
        // the genre 4, and b stays 0.
        uint8_t genre = 0;
        DecoderParticipant(element, genre, converti);
        a = genre;
        b = 0;
        c = converti;
        return true;
    };
}

/*
 * Supplies the fields that letter and SMS templates may use and works out their values. Static
 * tables pair each tag and menu entry with conditions and a function; CreerGroupes picks the
 * groups that suit the recipient's kind, the category and the mode, and the TRubriquesVOK
 * constructor filters their rows into items. Most values come from the current teacher, guardian,
 * student, council or session, so these records must be in place before Valeur or Tableau is
 * called. The longer functions gather lists of students, the teaching team, replacements, meetings
 * and councils into one text or table.
 */
#include "publication/WinCourrierRubriquesVOK.h"

#include "absences/WinAbsen.h"
#include "absences/WinAbsence.h"
#include "absences/WinAffRecapitulatifRemplacement.h"
#include "councils/WinConseilDeClasse.h"
#include "councils/WinPresidentConseil.h"
#include "councils/WinSessionConseil.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "meetings/WinRelationRencontreResponsable.h"
#include "meetings/WinRencontre.h"
#include "meetings/WinSessionRencontre.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/courses/PrecisionCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/Eleves.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/RessourcesParGenre.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinLieu.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinPays.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace courrierrubriquesvok {
namespace {

namespace C = ConditionRubrique;

// The index by name. Positions in it serve as map keys below, which puts people in name order.
constexpr int32_t RubIndexNoms = 3;
// These kinds are also subscripts of the Listes arrays of a course's resources, so they cannot be
// renumbered here alone.
constexpr uint8_t RubGenreProf = 0, RubGenreGroupe = 1, RubGenreClasse = 2, RubGenrePartie = 3, RubGenreSalle = 4;

// The current record of a table, 0 without one (or without a base).
uint32_t Courant(const cadre::Table& t)
{
    void* h = cadre::Handle(t);
    return h ? XiNumeroCourant(h) : 0;
}

// Gives the record's rank in the name index. Used as a map key, it sorts people by name without
// comparing texts, and one person met twice falls on the same key.
uint32_t PositionDansNoms(const cadre::Table& t, uint32_t numero)
{
    void* h = cadre::Handle(t);
    return h ? XiPositionDeArticle(h, numero, RubIndexNoms) : 0;
}

std::string Joindre(const std::vector<std::string>& morceaux, std::string_view separateur)
{
    std::string texte;
    for (size_t i = 0; i < morceaux.size(); ++i) {
        if (i > 0)
            texte += separateur;
        texte += morceaux[i];
    }
    return texte;
}

// The country shows only when it is not the letters' default one.
std::string TextePays(uint32_t pays)
{
    const std::string nom = NomPays(pays);
    return nom == ParametresCourrier().PaysParDefaut ? std::string() : nom;
}

// The separators are written whatever the lines hold: with a first line alone, the result ends in
// three spaces.
std::string AdresseJointe(const std::string& a1, const std::string& a2, const std::string& a3, const std::string& a4)
{
    return a1 + " " + a2 + " " + a3 + " " + a4;
}

// ---- Generic -------------------------------------------------------------------------------------

std::string ValeurDate(const TRubriqueItem&) { return DateToStr(Now()); }
// Built from the first and last days of the school year: a year from September 2023 to July 2024
// gives "2023-2024".
std::string ValeurAnnee(const TRubriqueItem&)
{
    return std::to_string(YearOf(PremiereDate())) + "-" + std::to_string(YearOf(DerniereDate()));
}
std::string ValeurEtablissement(const TRubriqueItem&)
{
    const uint32_t e = EtablissementParDefaut();
    return e == 0 ? std::string() : LibelleGenreDeEtablissement(e) + " " + NomEtablissement(e);
}
std::string ValeurVilleEtablissement(const TRubriqueItem&)
{
    const uint32_t e = EtablissementParDefaut();
    return e == 0 ? std::string() : VilleEtablissement(e);
}

// The columns are the tag key, the menu key, the conditions and the value function. In a group
// that is not about a person a row needs Toujours, or the constructor leaves it out.
constexpr TLigneRubrique LignesGeneriques[] = {
    {"RubriqueCourrierVOKBaliseDate", "RubriqueCourrierVOKMenuDate", C::Toujours, ValeurDate},
    {"RubriqueCourrierVOKBaliseAnnee", "RubriqueCourrierVOKMenuAnnee", C::Toujours, ValeurAnnee},
    {"RubriqueCourrierVOKBaliseEtab", "RubriqueCourrierVOKMenuEtab", C::Toujours, ValeurEtablissement},
    {"RubriqueCourrierVOKBaliseVille", "RubriqueCourrierVOKMenuVille", C::Toujours, ValeurVilleEtablissement},
};

// ---- Teachers ------------------------------------------------------------------------------------

// The current teacher's identity record, read where it lies; none without one.
bool InfosDuProfesseurCourant(TInfosProfesseur& infos)
{
    const uint32_t p = Courant(TableProfesseur);
    void* h = cadre::Handle(TableInfosProfesseur);
    if (p == 0 || !h)
        return false;
    // The search moves the identity table, and the guard puts it back on leaving. The record is
    // therefore copied into infos while the guard still holds, and callers work on that copy.
    XiPositionGuard garde(h);
    if (!ChercherInfosProfesseurDeProfesseur(p))
        return false;
    infos = *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    return true;
}

// Runs f when a teacher is current and gives an empty text otherwise, so the functions on the
// current teacher are not called without one. The guardians, students and councils have the same
// kind of wrapper.
template <class F>
std::string SurProfesseur(F f)
{
    return Courant(TableProfesseur) == 0 ? std::string() : f();
}

// Hands f a copy of the teacher's identity record, or gives an empty text when there is none. Each
// call searches again, so a value made of several fields reads them all inside one f, as the full
// address does.
template <class F>
std::string SurInfos(F f)
{
    TInfosProfesseur i{};
    return InfosDuProfesseurCourant(i) ? f(i) : std::string();
}

// ligne runs from 1 to 4; another value would read outside the array. One size serves the four
// lines, so the four members must be equally long.
std::string LigneInfos(const TInfosProfesseur& i, int ligne)
{
    const uint8_t* champs[] = {i.Adresse1, i.Adresse2, i.Adresse3, i.Adresse4};
    return cadre::LireTexte(champs[ligne - 1], 0, sizeof i.Adresse1);
}

// The line number is a template parameter and not a captured variable, so that each instance is a
// plain function that a constexpr table can hold.
template <int N>
std::string ValeurAdresseProf(const TRubriqueItem&)
{
    return SurInfos([](const TInfosProfesseur& i) { return LigneInfos(i, N); });
}

// The constructor keeps the rows marked Lettre or SMS according to the mode. The envelope row has
// a tag written as it stands and no value function: it becomes an address block, whose parts come
// from PartiesAdresse.
constexpr TLigneRubrique LignesProfesseurs[] = {
    {"RubriqueCourrierVOKBaliseCivProf", "RubriqueCourrierVOKMenuCivProf", C::Lettre,
     [](const TRubriqueItem&) { return SurProfesseur(LibelleCiviliteProfesseurCourant); }},
    {"RubriqueCourrierVOKBaliseCivNomPrenomProf", "RubriqueCourrierVOKMenuCivNomPrenomProf", C::Lettre,
     [](const TRubriqueItem&) { return SurProfesseur([] { return NomCompletProfesseurCourant(5); }); }},
    {"RubriqueCourrierVOKBaliseNomProf", "RubriqueCourrierVOKMenuNomProf", C::Lettre,
     [](const TRubriqueItem&) { return SurProfesseur(NomProfesseurCourant); }},
    {"RubriqueCourrierVOKBalisePrenomProf", "RubriqueCourrierVOKMenuPrenomProf", C::Lettre,
     [](const TRubriqueItem&) { return SurProfesseur(PrenomProfesseurCourant); }},
    {"RubriqueCourrierVOKBaliseAdressesProf", "RubriqueCourrierVOKMenuAdresseCompleteProf", C::Lettre,
     [](const TRubriqueItem&) {
         return SurInfos([](const TInfosProfesseur& i) {
             return AdresseJointe(LigneInfos(i, 1), LigneInfos(i, 2), LigneInfos(i, 3), LigneInfos(i, 4));
         });
     }},
    {"RubriqueCourrierVOKBaliseAdresse1Prof", "RubriqueCourrierVOKMenuAdresse1Prof", C::Lettre, ValeurAdresseProf<1>},
    {"RubriqueCourrierVOKBaliseAdresse2Prof", "RubriqueCourrierVOKMenuAdresse2Prof", C::Lettre, ValeurAdresseProf<2>},
    {"RubriqueCourrierVOKBaliseAdresse3Prof", "RubriqueCourrierVOKMenuAdresse3Prof", C::Lettre, ValeurAdresseProf<3>},
    {"RubriqueCourrierVOKBaliseAdresse4Prof", "RubriqueCourrierVOKMenuAdresse4Prof", C::Lettre, ValeurAdresseProf<4>},
    {"RubriqueCourrierVOKBaliseCPProf", "RubriqueCourrierVOKMenuCPProf", C::Lettre,
     [](const TRubriqueItem&) {
         return SurInfos([](const TInfosProfesseur& i) { return cadre::LireTexte(i.CodePostal, 0, sizeof i.CodePostal); });
     }},
    {"RubriqueCourrierVOKBaliseVilleProf", "RubriqueCourrierVOKMenuVilleProf", C::Lettre,
     [](const TRubriqueItem&) { return SurInfos([](const TInfosProfesseur& i) { return LibelleVille(i.Ville); }); }},
    {"RubriqueCourrierVOKBalisePaysProf", "RubriqueCourrierVOKMenuPaysProf", C::Lettre,
     [](const TRubriqueItem&) { return SurInfos([](const TInfosProfesseur& i) { return TextePays(i.Pays); }); }},
    {"RubriqueCourrierVOKBalisePortableProf", "RubriqueCourrierVOKMenuPortableProf", C::Lettre,
     [](const TRubriqueItem&) {
         return SurInfos([](const TInfosProfesseur& i) { return cadre::LireTexte(i.NumeroTel2, 0, sizeof i.NumeroTel2); });
     }},
    {"ProfNomAdresseEnv", "RubriqueCourrierVOKMenuAdresseEnvProf", C::Lettre | C::Enveloppe | C::Litterale},
    {"RubriqueCourrierVOKBaliseCivNomProf", "RubriqueCourrierVOKMenuCivNomProf", C::SMS,
     [](const TRubriqueItem&) { return SurProfesseur([] { return NomCompletProfesseurCourant(7); }); }},
};

// ---- Guardians -----------------------------------------------------------------------------------

template <class F>
std::string SurResponsable(F f)
{
    return Courant(TableResponsable) == 0 ? std::string() : f();
}

// The line number passes straight to AdresseResponsableCourant, which the full address above all
// calls with 1 to 4.
template <int N>
std::string ValeurAdresseResp(const TRubriqueItem&)
{
    return SurResponsable([] { return AdresseResponsableCourant(N); });
}

// The two lists of students are called without SurResponsable because ListeElevesDuResponsable
// makes its own test for a current guardian.
constexpr TLigneRubrique LignesResponsables[] = {
    {"RubriqueCourrierVOKBaliseCivResp", "RubriqueCourrierVOKMenuCivResp", C::Lettre,
     [](const TRubriqueItem&) { return SurResponsable(LibelleCiviliteResponsableCourant); }},
    {"RubriqueCourrierVOKBaliseCivNomPrenomResp", "RubriqueCourrierVOKMenuCivNomPrenomResp", C::Lettre,
     [](const TRubriqueItem&) {
         return SurResponsable([] {
             return LibelleCiviliteResponsableCourant() + " " + PrenomsResponsableCourant() + " " +
                    NomResponsableCourant();
         });
     }},
    {"RubriqueCourrierVOKBaliseNomResp", "RubriqueCourrierVOKMenuNomResp", C::Lettre,
     [](const TRubriqueItem&) { return SurResponsable(NomResponsableCourant); }},
    {"RubriqueCourrierVOKBalisePrenomResp", "RubriqueCourrierVOKMenuPrenomResp", C::Lettre,
     [](const TRubriqueItem&) { return SurResponsable(PrenomsResponsableCourant); }},
    {"RubriqueCourrierVOKBaliseAdressesResp", "RubriqueCourrierVOKMenuAdresseCompleteResp", C::Lettre,
     [](const TRubriqueItem&) {
         return SurResponsable([] {
             return AdresseJointe(AdresseResponsableCourant(1), AdresseResponsableCourant(2),
                                  AdresseResponsableCourant(3), AdresseResponsableCourant(4));
         });
     }},
    {"RubriqueCourrierVOKBaliseAdresse1Resp", "RubriqueCourrierVOKMenuAdresse1Resp", C::Lettre, ValeurAdresseResp<1>},
    {"RubriqueCourrierVOKBaliseAdresse2Resp", "RubriqueCourrierVOKMenuAdresse2Resp", C::Lettre, ValeurAdresseResp<2>},
    {"RubriqueCourrierVOKBaliseAdresse3Resp", "RubriqueCourrierVOKMenuAdresse3Prof", C::Lettre, ValeurAdresseResp<3>},
    {"RubriqueCourrierVOKBaliseAdresse4Resp", "RubriqueCourrierVOKMenuAdresse4Prof", C::Lettre, ValeurAdresseResp<4>},
    {"RubriqueCourrierVOKBaliseCPResp", "RubriqueCourrierVOKMenuCPResp", C::Lettre,
     [](const TRubriqueItem&) { return SurResponsable(CodePostalResponsableCourant); }},
    {"RubriqueCourrierVOKBaliseVilleResp", "RubriqueCourrierVOKMenuVilleResp", C::Lettre,
     [](const TRubriqueItem&) { return SurResponsable(LibelleVilleResponsableCourant); }},
    {"RubriqueCourrierVOKBalisePaysResp", "RubriqueCourrierVOKMenuPaysResp", C::Lettre,
     [](const TRubriqueItem&) {
         return SurResponsable([] { return TextePays(PaysResponsable(Courant(TableResponsable))); });
     }},
    {"RubriqueCourrierVOKBalisePortableResp", "RubriqueCourrierVOKMenuPortableResp", C::Lettre,
     [](const TRubriqueItem&) { return SurResponsable(TelephonePortableResponsableCourant); }},
    {"RubriqueCourrierVOKBaliseListeElevesResp", "RubriqueCourrierVOKMenuListeElevesResp", C::Lettre,
     [](const TRubriqueItem&) { return ListeElevesDuResponsable(false); }},
    {"RubriqueCourrierVOKBaliseListeElevesAvecClasseResp", "RubriqueCourrierVOKMenuListeElevesAvecClasseResp",
     C::Lettre, [](const TRubriqueItem&) { return ListeElevesDuResponsable(true); }},
    {"RespNomAdresseEnv", "RubriqueCourrierVOKMenuAdresseEnvResp", C::Lettre | C::Enveloppe | C::Litterale},
    {"RubriqueCourrierVOKBaliseCivNomResp", "RubriqueCourrierVOKMenuCivNomResp", C::SMS,
     [](const TRubriqueItem&) {
         return SurResponsable([] { return LibelleCiviliteResponsableCourant() + " " + NomResponsableCourant(); });
     }},
};

// ---- Students ------------------------------------------------------------------------------------

template <class F>
std::string SurEleve(F f)
{
    // f receives the student's record where it lies in the table and not a copy, so it must read
    // its members before anything moves the student table.
    return Courant(TableEleve) == 0 ? std::string() : f(*cadre::Article<TEleve>(TableEleve));
}

std::string (*const AdressesEleve[])() = {Adresse1EleveCourant, Adresse2EleveCourant, Adresse3EleveCourant,
                                          Adresse4EleveCourant};
template <int N>
std::string ValeurAdresseEle(const TRubriqueItem&)
{
    return SurEleve([](const TEleve&) { return AdressesEleve[N - 1](); });
}

constexpr uint16_t CoordEle = C::Lettre | C::SousMenu;

// This group serves letters to students and also letters to guardians about a student.
// ElevesSeulement keeps the envelope block for the former, since a guardian's envelope takes the
// guardian's own block.
constexpr TLigneRubrique LignesEleves[] = {
    {"RubriqueCourrierVOKBaliseNomPrenomEle", "RubriqueCourrierVOKMenuNomPrenomEle", C::Lettre,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve&) { return NomEleveCourant() + " " + PrenomEleveCourant(); }); }},
    {"RubriqueCourrierVOKBaliseNomEle", "RubriqueCourrierVOKMenuNomEle", C::Lettre,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve&) { return NomEleveCourant(); }); }},
    {"RubriqueCourrierVOKBalisePrenomEle", "RubriqueCourrierVOKMenuPrenomEle", C::Lettre,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve&) { return PrenomEleveCourant(); }); }},
    {"RubriqueCourrierVOKBaliseAdressesEle", "RubriqueCourrierVOKMenuAdresseCompleteEle", CoordEle,
     [](const TRubriqueItem&) {
         return SurEleve([](const TEleve&) {
             return AdresseJointe(Adresse1EleveCourant(), Adresse2EleveCourant(), Adresse3EleveCourant(),
                                  Adresse4EleveCourant());
         });
     }},
    {"RubriqueCourrierVOKBaliseAdresse1Ele", "RubriqueCourrierVOKMenuAdresse1Ele", CoordEle, ValeurAdresseEle<1>},
    {"RubriqueCourrierVOKBaliseAdresse2Ele", "RubriqueCourrierVOKMenuAdresse2Ele", CoordEle, ValeurAdresseEle<2>},
    {"RubriqueCourrierVOKBaliseAdresse3Ele", "RubriqueCourrierVOKMenuAdresse3Prof", CoordEle, ValeurAdresseEle<3>},
    {"RubriqueCourrierVOKBaliseAdresse4Ele", "RubriqueCourrierVOKMenuAdresse4Prof", CoordEle, ValeurAdresseEle<4>},
    {"RubriqueCourrierVOKBaliseCPEle", "RubriqueCourrierVOKMenuCPEle", CoordEle,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve&) { return CodePostalEleveCourant(); }); }},
    {"RubriqueCourrierVOKBaliseVilleEle", "RubriqueCourrierVOKMenuVilleEle", CoordEle,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve& e) { return LibelleVille(e.Ville); }); }},
    {"RubriqueCourrierVOKBalisePaysEle", "RubriqueCourrierVOKMenuPaysEle", CoordEle,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve& e) { return TextePays(e.Pays); }); }},
    {"RubriqueCourrierVOKBalisePortableEle", "RubriqueCourrierVOKMenuPortableEle", CoordEle,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve&) { return TelephoneEleveCourant(); }); }},
    {"RubriqueCourrierVOKBaliseDateNaisEle", "RubriqueCourrierVOKMenuDateNaisEle", C::Lettre,
     [](const TRubriqueItem&) {
         // A date of 0 or less counts as no birth date and gives an empty text instead of a
         // meaningless day.
         return SurEleve([](const TEleve& e) { return e.Date > 0 ? DateToStr(e.Date) : std::string(); });
     }},
    {"RubriqueCourrierVOKBaliseLieuNaisEle", "RubriqueCourrierVOKMenuLieuNaisEle", C::Lettre,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve& e) { return LibelleLieu(e.Lieu); }); }},
    {"RubriqueCourrierVOKBaliseClasseEle", "RubriqueCourrierVOKMenuClasseEle", C::Lettre,
     [](const TRubriqueItem&) {
         return SurEleve([](const TEleve&) {
             const uint32_t c = ClasseDeEleveCourant();
             return c == 0 ? std::string() : NomClasse(c);
         });
     }},
    {"RubriqueCourrierVOKBaliseRegimeEle", "RubriqueCourrierVOKMenuRegimeEle", C::Lettre,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve&) { return LibelleRegimeEleveCourant(); }); }},
    {"RubriqueCourrierVOKBaliseRegimeSortieEle", "RubriqueCourrierVOKMenuRegimeSortieEle", C::Lettre,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve& e) { return LibelleRegimeSortie(e.RegimeSortie); }); }},
    {"ElevNomAdresseEnv", "RubriqueCourrierVOKMenuAdresseEnvEle",
     C::Lettre | C::Enveloppe | C::Litterale | C::ElevesSeulement},
    {"RubriqueCourrierVOKBaliseEquipePedagogiqueEle", "RubriqueCourrierVOKMenuEquipePedagogiqueEle",
     C::Lettre | C::HorsRencontre, [](const TRubriqueItem&) { return EquipePedagogiqueEleve(); }},
    // Letters too: the shipped students' templates write it.
    {"RubriqueCourrierVOKBalisePrenomNomEle", "RubriqueCourrierVOKMenuPrenomNomEle", C::Lettre | C::SMS,
     [](const TRubriqueItem&) { return SurEleve([](const TEleve&) { return PrenomEleveCourant() + " " + NomEleveCourant(); }); }},
};

// ---- Replacement, council, meeting, council session -------------------------------------------------

constexpr TLigneRubrique LignesRemplacement[] = {
    {"RubriqueCourrierVOKBaliseRemplacements", "RubriqueCourrierVOKMenuRemplacementsRemp", C::Toujours,
     [](const TRubriqueItem& r) {
         // The cast gives null for no recipient or for one of another type, and the list of
         // courses may be null too; either way the text is empty. Both tests are needed before d
         // is used.
         const auto* d = dynamic_cast<const TDestinataireVOK*>(r.Destinataire);
         const std::vector<TCoursARemplacer>* cours = d ? d->CoursARemplacer() : nullptr;
         return cours ? TexteRemplacements(d->Remplacant(), *cours) : std::string();
     }},
};

template <class F>
std::string SurConseil(F f)
{
    return Courant(TableConseilDeClasse) == 0 ? std::string() : f();
}

// The president is held by the council's course and not by the council. The answer is 0 when that
// course cannot be read.
uint32_t PresidentDuConseilCourant()
{
    const uint32_t cours = CoursDeConseil(Courant(TableConseilDeClasse));
    return cadre::SurArticle(TableCours, cours, uint32_t{0},
                             [](void* h) { return static_cast<const TCours*>(h)->PresidentConseil; });
}

constexpr TLigneRubrique LignesConseil[] = {
    {"RubriqueCourrierVOKBaliseClasseConseil", "RubriqueCourrierVOKMenuClasseConseil", C::Toujours,
     [](const TRubriqueItem&) { return SurConseil([] { return NomClasse(ClasseDuConseilCourant()); }); }},
    {"RubriqueCourrierVOKBalisePresidentConseil", "RubriqueCourrierVOKMenuPresidentConseil", C::Toujours,
     [](const TRubriqueItem&) { return SurConseil([] { return NomDePresidentConseil(PresidentDuConseilCourant()); }); }},
    {"RubriqueCourrierVOKBaliseDateConseil", "RubriqueCourrierVOKMenuDateConseil", C::Toujours,
     [](const TRubriqueItem&) { return SurConseil([] { return TexteDateConseilCourant("dd/mm/yy"); }); }},
    {"RubriqueCourrierVOKBaliseDebutConseil", "RubriqueCourrierVOKMenuDebutConseil", C::Toujours,
     [](const TRubriqueItem&) { return SurConseil(TexteHeureDebutConseilCourant); }},
    {"RubriqueCourrierVOKBaliseFinConseil", "RubriqueCourrierVOKMenuFinConseil", C::Toujours,
     [](const TRubriqueItem&) { return SurConseil(TexteHeureFinConseilCourant); }},
    {"RubriqueCourrierVOKBaliseSalleConseil", "RubriqueCourrierVOKMenuSalleConseil", C::Toujours,
     [](const TRubriqueItem&) { return SurConseil(TexteSallesConseilCourant); }},
};

// A value or table function receives just the item, while the recipient's kind lies in the
// catalogue, reached through the item's group. The cast relies on these rows being placed in
// groups derived from TRubriquesVOK, as CreerGroupes does.
uint8_t GenreDuCatalogue(const TRubriqueItem& r)
{
    return static_cast<const TRubriquesVOK*>(r.Groupe)->CatalogueVOK().Genre;
}

// The table row gives an empty text as its value and fills the last column instead, the function
// that TRubriqueItemVOK::Tableau calls. That function needs the recipient's kind to know whose
// meetings to list.
constexpr TLigneRubrique LignesRencontre[] = {
    {"RubriqueCourrierVOKBaliseDateSessionRencontre", "RubriqueCourrierVOKMenuDateSessionRencontre", C::Toujours,
     [](const TRubriqueItem&) {
         const uint32_t s = Courant(TableSessionRencontre);
         return s == 0 ? std::string() : TexteJourSession(s);
     }},
    {"RubriqueCourrierVOKBaliseListeElevesRencontre", "RubriqueCourrierVOKBaliseMenuListeElevesRencontre",
     C::Toujours | C::ResponsablesSeulement, [](const TRubriqueItem&) { return ListeElevesRencontre(); }},
    {"RubriqueCourrierVOKBaliseListeRencontresRencontre", "RubriqueCourrierVOKMenuListeRencontresRencontre",
     C::Toujours | C::Tableau, [](const TRubriqueItem&) { return std::string(); },
     [](const TRubriqueItem& r) { return TableauRencontres(GenreDuCatalogue(r)); }},
};

constexpr TLigneRubrique LignesSessionConseil[] = {
    {"RubriqueCourrierVOKBaliseNomSessionConseil", "RubriqueCourrierVOKMenuNomSessionConseil", C::Toujours,
     [](const TRubriqueItem&) {
         return Courant(TableSessionConseil) == 0 ? std::string() : LibelleSessionConseilCourante();
     }},
    {"RubriqueCourrierVOKBaliseListeConseilsSessionConseil", "RubriqueCourrierVOKMenuListeConseilsSessionConseil",
     C::Toujours, [](const TRubriqueItem&) { return ListeConseilsSession(); }},
};

// The tag a row gives: its key's text, or itself.
std::string NomDeLigne(const TLigneRubrique& l)
{
    // A literal tag such as "ProfNomAdresseEnv" is the same in each language; looking it up as a
    // key would be wrong.
    return l.Conditions & C::Litterale ? std::string(l.Balise) : TraduireCle(l.Balise);
}

// A group is recognised by the address of its static table, so a copy of the same rows would not
// count as a person's. The answer decides which conditions the constructor applies.
bool EstGroupePersonne(std::span<const TLigneRubrique> lignes)
{
    return lignes.data() == LignesProfesseurs || lignes.data() == LignesResponsables || lignes.data() == LignesEleves;
}

// The tags of a person's address block, from the keys of its roles whether or not the group holds them, in the
// order the letter model lays the block out from (the postcode before the town).
std::array<std::string, 10> PartiesAdresseDe(std::string_view suffixe, bool avecCivilite)
{
    // A key is the common prefix, a role and the suffix: "Nom" with "Ele" gives
    // "RubriqueCourrierVOKBaliseNomEle". Without a civility entry 0 stays empty and the other nine
    // keep their places, so an index means the same part for the three groups.
    const char* roles[] = {"Civ", "Nom", "Prenom", "Adresse1", "Adresse2", "Adresse3", "Adresse4", "CP", "Ville", "Pays"};
    std::array<std::string, 10> parties;
    for (size_t i = 0; i < parties.size(); ++i)
        if (i > 0 || avecCivilite)
            parties[i] = TRubriqueItem::FormerBalise(
                TraduireCle("RubriqueCourrierVOKBalise" + std::string(roles[i]) + std::string(suffixe)));
    return parties;
}

} // namespace
} // namespace courrierrubriquesvok

using namespace courrierrubriquesvok;

// ---- Groups and fields ---------------------------------------------------------------------------

TRubriquesVOK::TRubriquesVOK(const TRubriquesCourrierVOK& catalogue, const char* titre,
                             std::span<const TLigneRubrique> lignes)
    : FLignes(lignes)
{
    // The group keeps a pointer to its catalogue, which must therefore outlive it. The const
    // removed here is put back by CatalogueVOK.
    Catalogue = const_cast<TRubriquesCourrierVOK*>(&catalogue);
    Titre = titre ? TraduireCle(titre) : std::string();
    const bool personne = EstGroupePersonne(lignes);
    const bool tous = CatalogueComplet();
    // Fields marked SousMenu go under this caption. In a students' catalogue the caption is empty,
    // so the same rows get no submenu there.
    const std::string coordonnees = catalogue.Genre == GenreDestinataire::Eleve
        ? std::string()
        : TraduireCle("RubriqueCourrierVOKCoordonnees");
    for (const TLigneRubrique& l : lignes) {
        const uint16_t c = l.Conditions;
        // People's rows are chosen by mode and the others by Toujours. A row may serve both modes:
        // the student's first name and name, marked Lettre | SMS, shows in letters and in SMS,
        // while a row marked SMS alone is absent from letters.
        if (personne ? !((catalogue.Mode == ModeCourrier::Lettre && (c & C::Lettre)) ||
                         (catalogue.Mode == ModeCourrier::SMS && (c & C::SMS)))
                     : !(c & C::Toujours))
            continue;
        if ((c & C::ElevesSeulement) && catalogue.Genre != GenreDestinataire::Eleve)
            continue;
        if ((c & C::HorsRencontre) && catalogue.Categorie == CategorieCourrier::Rencontre)
            continue;
        // The complete catalogue keeps these rows whatever its kind, so that their tags are among
        // those given to the corrector.
        if ((c & C::ResponsablesSeulement) && catalogue.Genre != GenreDestinataire::Responsable && !tous)
            continue;
        // Two keys may have one text: the first row of that tag gives the value, as a search of the rows would.
        const std::string nom = NomDeLigne(l);
        // The search ends at l itself at the latest, so premiere is l or an earlier row with the
        // same tag, even one the conditions left out. If rows 2 and 5 share a tag, the item made
        // for row 5 keeps its own menu text but takes the value of row 2.
        const TLigneRubrique* premiere = &l;
        for (const TLigneRubrique& autre : lignes) {
            if (&autre == &l || NomDeLigne(autre) == nom) {
                premiere = &autre;
                break;
            }
        }
        auto item = std::make_unique<TRubriqueItemVOK>(c & C::SousMenu ? coordonnees : std::string(),
                                                       TraduireCle(l.Menu), nom, *premiere);
        if (c & C::Enveloppe) {
            item->Genre = GenreRubrique::BlocAdresse;
            item->EnFinDeMenu = true;
        } else if (c & C::Tableau) {
            item->Genre = GenreRubrique::Tableau;
        }
        AjouterRubrique(std::move(item));
    }
}

const TRubriquesCourrierVOK& TRubriquesVOK::CatalogueVOK() const
{
    // The cast holds because the constructor stores nothing but a TRubriquesCourrierVOK in this
    // pointer.
    return *static_cast<const TRubriquesCourrierVOK*>(Catalogue);
}

// A row without a value function, such as an envelope block, gives an empty text.
std::string TRubriqueItemVOK::Valeur() const { return Ligne->Valeur ? Ligne->Valeur(*this) : std::string(); }

std::unique_ptr<TDefinitionTableau2D> TRubriqueItemVOK::Tableau() const
{
    // Null means that there is no table to insert: either the row has no table function, or that
    // function found nothing to show.
    return Ligne->Tableau ? Ligne->Tableau(*this) : nullptr;
}

// The suffix completes the translation keys of the group's own tags. Students are asked for
// without a civility, so their first part is empty.
std::array<std::string, 10> TRubriquesProfesseurs::PartiesAdresse() const { return PartiesAdresseDe("Prof", true); }
std::array<std::string, 10> TRubriquesResponsables::PartiesAdresse() const { return PartiesAdresseDe("Resp", true); }
std::array<std::string, 10> TRubriquesEleves::PartiesAdresse() const { return PartiesAdresseDe("Ele", false); }

// ---- Catalogue -----------------------------------------------------------------------------------

void TRubriquesCourrierVOK::CreerGroupes(bool tous)
{
    // The old groups go first: they were filtered for the former kind, category and mode, and
    // pointers to their items are no longer valid after this.
    Vider();
    // The pointer argument just carries the type G to the template; it is null and has no name, so
    // it is not read. The order of the calls below is the order in which the groups enter the
    // catalogue.
    auto ajouter = [this]<class G>(G*, bool voulu, const char* titre, std::span<const TLigneRubrique> lignes) {
        if (voulu)
            AjouterGroupe(std::make_unique<G>(*this, titre, lignes));
    };
    namespace K = CategorieCourrier;
    const bool prof = Genre == GenreDestinataire::Professeur, resp = Genre == GenreDestinataire::Responsable;
    // A letter to a guardian also offers the student's fields, except for a council and for the
    // category of guardians without a student.
    const bool eleves = Genre == GenreDestinataire::Eleve ||
                        (resp && Categorie != K::Conseil && Categorie != K::ResponsableSansEleve);
    ajouter((TRubriquesGeneriques*)nullptr, true, nullptr, LignesGeneriques);
    ajouter((TRubriquesProfesseurs*)nullptr, tous || prof, "RubriqueCourrierVOKTitreProfesseurs", LignesProfesseurs);
    ajouter((TRubriquesResponsables*)nullptr, tous || resp, "RubriqueCourrierVOKTitreResponsables", LignesResponsables);
    ajouter((TRubriquesEleves*)nullptr, tous || eleves, "RubriqueCourrierVOKTitreEleves", LignesEleves);
    ajouter((TRubriquesRemplacement*)nullptr, tous || Categorie == K::Remplacement,
            "RubriqueCourrierVOKTitreRemplacements", LignesRemplacement);
    ajouter((TRubriquesConseil*)nullptr, tous || Categorie == K::Conseil, "RubriqueCourrierVOKTitreConseils",
            LignesConseil);
    ajouter((TRubriquesRencontre*)nullptr, tous || Categorie == K::Rencontre, "RubriqueCourrierVOKTitreRencontres",
            LignesRencontre);
    ajouter((TRubriquesSessionConseil*)nullptr, tous || Categorie == K::SessionConseil,
            "RubriqueCourrierVOKTitreSessionConseil", LignesSessionConseil);
}

void TRubriquesCourrierVOK::Construire()
{
    // Tags already made are kept, so a second call costs nothing and leaves the present groups
    // alone.
    if (BalisesCorrecteur())
        return;
    Genre = Categorie = Mode = 0;
    // The eight groups are made whatever the kind and category, so that the corrector gets tags
    // from each. They are emptied once the tags are taken, since such a mixture suits no single
    // recipient; PreparerPour makes the useful ones.
    CreerGroupes(true);
    CreerBalisesCorrecteur(*this);
    Vider();
}

void TRubriquesCourrierVOK::PreparerPour(uint8_t genre, uint8_t categorie, uint8_t mode)
{
    // Construire leaves the three values at 0 with no group, so without Prepare a first request
    // for 0, 0, 0 would look already served and find nothing. A repeated request keeps the groups
    // and the items in them.
    if (Prepare && Genre == genre && Categorie == categorie && Mode == mode)
        return;
    Genre = genre;
    Categorie = categorie;
    Mode = mode;
    Prepare = true;
    CreerGroupes(false);
}

TRubriques* TRubriquesCourrierVOK::GroupeDeGenre(uint8_t genre) const
{
    switch (genre) {
    case GenreDestinataire::Professeur:
        return ChercherGroupe<TRubriquesProfesseurs>();
    case GenreDestinataire::Responsable:
        return ChercherGroupe<TRubriquesResponsables>();
    case GenreDestinataire::Eleve:
        return ChercherGroupe<TRubriquesEleves>();
    default:
        return nullptr;
    }
}

// ---- Gathered values -----------------------------------------------------------------------------

namespace courrierrubriquesvok {
namespace {

// Students by their position in the name index: "Prénom Nom", with " (Classe)" when asked and it has one.
std::string TexteEleves(const std::map<uint32_t, uint32_t>& eleves, bool avecClasses)
{
    std::vector<std::string> morceaux;
    morceaux.reserve(eleves.size());
    for (const auto& [position, eleve] : eleves) {
        std::string texte = PrenomEleve(eleve) + " " + NomFamilleEleve(eleve);
        // 0 stands both for classes not asked for and for a student without a class, so one test
        // covers the two. With classes the text reads like "Prénom Nom (3A), Prénom Nom (3B)".
        const uint32_t classe = avecClasses ? ClasseDeEleve(eleve) : 0;
        if (classe != 0)
            texte += " (" + NomClasse(classe) + ")";
        morceaux.push_back(std::move(texte));
    }
    return Joindre(morceaux, ", ");
}

// A reference to a student who no longer exists is dropped. emplace leaves an existing key alone,
// so a student reached through two links or two meetings appears once.
void NoterEleve(std::map<uint32_t, uint32_t>& eleves, uint32_t eleve)
{
    if (EleveExiste(eleve))
        eleves.emplace(PositionDansNoms(TableEleve, eleve), eleve);
}

uint32_t SessionRencontreDuCatalogue() { return Courant(TableSessionRencontre); }

} // namespace
} // namespace courrierrubriquesvok

std::string ListeElevesDuResponsable(bool avecClasses)
{
    const uint32_t responsable = Courant(TableResponsable);
    if (responsable == 0)
        return {};
    std::map<uint32_t, uint32_t> eleves;
    // The links are gathered into the map first and written afterwards, so the text follows the
    // students' names and not the order of the links. Answering false lets the walk go on to the
    // next link.
    ParcourirLiensDeResponsable(responsable, [&] {
        NoterEleve(eleves, cadre::Article<TResponsablesEleve>(TableResponsablesEleve)->Eleve);
        return false;
    });
    return TexteEleves(eleves, avecClasses);
}

// Writes a line per teacher, as "Name (subject, subject)", in name order. It first collects the
// courses of the student's class and parts, then keeps the teachers who are with that class in
// each course, and last writes them. Without a current student or a class the text is empty.
std::string EquipePedagogiqueEleve()
{
    const uint32_t eleve = Courant(TableEleve);
    const uint32_t classe = eleve ? ClasseDeEleveCourant() : 0;
    if (classe == 0)
        return {};
    // The courses of the class and of the student's parts, by record number.
    std::set<uint32_t> cours;
    auto noter = [&](uint8_t genre, uint32_t ressource) {
        ParcourirCoursDeRessource(genre, ressource, 0, SemainesCourantes(), DrapeauxRelations{}, [&] {
            const TCours* c = TableCoursCourante();
            // Courses with a status other than 0, or with Parente at 1, are left out. The set
            // takes a course once even when it is reached both through the class and through one
            // of the student's parts.
            if (c && c->StatutCours == 0 && c->Parente != 1)
                cours.insert(XiNumeroCourant(const_cast<TCours*>(c)));
            return 0;
        });
    };
    noter(RubGenreClasse, classe);
    // The parts are listed before their courses are walked, so that the walk of the courses does
    // not run inside the walk of the student's resources.
    std::vector<uint32_t> parties;
    ParcourirRessourcesDeEleveCourant(RubGenrePartie, [&](const TVisiteRessource& v) {
        parties.push_back(v.Ressource);
        return false;
    }, nullptr);
    for (uint32_t p : parties)
        noter(RubGenrePartie, p);

    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    std::map<uint32_t, std::pair<uint32_t, std::set<std::string>>> equipe; // by the teacher's name position
    for (uint32_t c : cours) {
        PrecisionCoursLocale vue;
        // Lists the resources of the course as they stand for this class. A course may have
        // teachers who are not with the class, and this list is what tells them apart below.
        ListerRessourcesPrecisionCours(PartCours::Professeurs, c, classe, true, vue.p, annee, RubGenreClasse);
        const TListeCardinaux& professeursDeLaClasse = vue.p.Ressources.Listes[RubGenreProf];
        for (uint32_t professeur : RessourcesDeGenreDuCours(c, RubGenreProf, annee)) {
            uint32_t rang = 0;
            // A teacher of the course who is absent from the class's list does not belong to the
            // student's team. rang receives the place found and is not used afterwards.
            if (!ChercherDansListe(professeur, professeursDeLaClasse, rang))
                continue;
            // The first course of a teacher creates the entry and later ones add to it. The set
            // sorts the subjects and drops repeats: two mathematics courses and one physics course
            // leave two subjects.
            auto& [prof, matieres] = equipe[PositionDansNoms(TableProfesseur, professeur)];
            prof = professeur;
            const std::string matiere = LibelleMatiere(MatiereVueDeRessource(c, RubGenreProf, professeur, annee));
            if (!matiere.empty())
                matieres.insert(matiere);
        }
    }
    std::string texte;
    for (const auto& [position, p] : equipe) {
        const auto& [professeur, matieres] = p;
        if (ProfesseurExiste(professeur))
            texte += NomCompletProfesseur(professeur, 7) + " (" +
                     Joindre(std::vector<std::string>(matieres.begin(), matieres.end()), ", ") + ")";
        texte += "\n";
    }
    return texte;
}

// ---- Replacements --------------------------------------------------------------------------------

namespace courrierrubriquesvok {
namespace {

// One occurrence of a course a substitute takes.
struct TSubstitutPubliposte {
    // An entry stands for one week of one course: a course taken over for three weeks gives three
    // entries, which differ by their places and share the replaced teachers and the subject.
    uint32_t Cours = 0;
    uint32_t Remplacant = 0;
    TypeDomaineHebdomadaire Semaines{};
    std::map<uint32_t, uint32_t> Remplaces; // the teachers replaced, by their position in the name index
    // First and last time steps, both included. A start of 10 and a duration of 4 give 10 to 13,
    // and TexteDuree counts 13 - 10 + 1 = 4 steps.
    uint32_t PlaceDebut = 0, PlaceFin = 0;
    uint32_t Matiere = 0;
    RessourcesParGenre Ressources{};

    TSubstitutPubliposte() { InitialiserRessourcesParGenre(Ressources); }
    ~TSubstitutPubliposte() { LibererRessourcesParGenre(Ressources); }
    // The entry owns the lists in Ressources and frees them in its destructor. A copy would free
    // them a second time, so copying is forbidden and entries are handled through unique_ptr,
    // which also lets them be sorted by moving pointers.
    TSubstitutPubliposte(const TSubstitutPubliposte&) = delete;
    TSubstitutPubliposte& operator=(const TSubstitutPubliposte&) = delete;

    std::string TexteRemplaces() const
    {
        // With nobody replaced a fixed wording takes the place of the names, so the text does not
        // open on a blank.
        if (Remplaces.empty())
            return TraduireCle("WinCourrierRubriquesVOKVousMeme");
        std::vector<std::string> noms;
        for (const auto& [position, professeur] : Remplaces)
            noms.push_back(NomCompletProfesseur(professeur, 5));
        return Joindre(noms, ", ");
    }
    std::string TexteDates() const { return TexteDatesAbsence(PlaceDebut, PlaceFin); }
    std::string TexteMatiere() const { return LibelleMatiere(Matiere); }
    std::string TexteDuree() const { return TOutilDuree::NombreDePasEnChaine(double(PlaceFin - PlaceDebut + 1)); }
    std::string TexteRessources(std::initializer_list<uint8_t> genres) const
    {
        // Names follow the kinds in the order asked for, then the order of each list: groups come
        // before classes and classes before parts in the call that lists the students' side.
        std::vector<std::string> noms;
        for (uint8_t genre : genres) {
            const TListeCardinaux& liste = Ressources.Listes[genre];
            for (uint32_t i = 0; i < liste.Nombre; ++i) {
                const uint32_t r = liste.Elements[i];
                if ((genre == RubGenreClasse || genre == RubGenrePartie) && RessourceDuCoursDansSemaines(genre, r, Cours, Semaines))
                    continue;
                std::string nom;
                NomRessource(genre, r, 3, nom, 0);
                noms.push_back(std::move(nom));
            }
        }
        return Joindre(noms, ", ");
    }
};

// Comparing each entry with the first is enough to know that all are alike. An empty list gives
// true without reaching front().
bool MemesRemplaces(const std::vector<std::unique_ptr<TSubstitutPubliposte>>& entrees)
{
    return std::all_of(entrees.begin(), entrees.end(),
                       [&](const auto& e) { return e->Remplaces == entrees.front()->Remplaces; });
}

void CreerEntrees(uint32_t remplacant, const TCoursARemplacer& demande,
                  std::vector<std::unique_ptr<TSubstitutPubliposte>>& entrees)
{
    // The course is copied out of the table, because the calls below may move the course table
    // while its place, duration and weeks are still needed. A course that cannot be read adds no
    // entry.
    TCours c{};
    if (!cadre::SurArticle(TableCours, demande.Cours, false, [&](void* h) {
            c = *static_cast<const TCours*>(h);
            return true;
        }))
        return;
    // Keeps the asked weeks in which the course takes place. If none is left, all the weeks of the
    // course are used: weeks 5 and 6 asked of a course held in weeks 10 to 12 give entries for 10,
    // 11 and 12.
    TypeDomaineHebdomadaire semaines = demande.Semaines & c.DomaineCours;
    if (semaines.EstVide())
        semaines = c.DomaineCours;

    // What every entry of the course shares, over the weeks given.
    TListeCardinaux remplaces{};
    // This list has to be initialised before it is filled and freed after it is read, so its
    // content is moved into the map first. The map also puts the teachers in name order, which
    // makes the comparison of two entries independent of the order found.
    InitialiserListeCardinaux(remplaces);
    ProfesseursRemplaces(demande.Cours, demande.Semaines, remplaces);
    std::map<uint32_t, uint32_t> parPosition;
    for (uint32_t i = 0; i < remplaces.Nombre; ++i)
        parPosition.emplace(PositionDansNoms(TableProfesseur, remplaces.Elements[i]), remplaces.Elements[i]);
    LibererListeCardinaux(remplaces);
    const uint32_t matiere = MatiereVueDeRessource(demande.Cours, RubGenreProf, remplacant, demande.Semaines);

    // One entry per week kept: a course held in weeks 3 and 5 gives two entries with the same
    // teachers and subject, each with its own start and end.
    for (int32_t semaine = 1; semaine <= 55; ++semaine) {
        if (!semaines.Contient(semaine))
            continue;
        auto e = std::make_unique<TSubstitutPubliposte>();
        e->Cours = demande.Cours;
        e->Remplacant = remplacant;
        e->Semaines = demande.Semaines;
        e->Remplaces = parPosition;
        // Turns the place within the week into a place in the calendar, so entries of different
        // weeks can be sorted together. The end is the last step occupied, hence the - 1.
        e->PlaceDebut = PlaceCalendaire(c.Place, semaine);
        e->PlaceFin = e->PlaceDebut + c.Duree - 1;
        e->Matiere = matiere;
        {
            // The inner block ends the guard at once, so the course table is back where it was
            // before the next week is handled.
            XiPositionGuard garde(cadre::Handle(TableCours));
            if (ChercherCours(demande.Cours))
                AjouterRessourcesDuCours(demande.Semaines, e->Ressources);
        }
        entrees.push_back(std::move(e));
    }
}

} // namespace
} // namespace courrierrubriquesvok

std::string TexteRemplacements(uint32_t remplacant, const std::vector<TCoursARemplacer>& cours)
{
    std::vector<std::unique_ptr<TSubstitutPubliposte>> entrees;
    for (const TCoursARemplacer& c : cours)
        CreerEntrees(remplacant, c, entrees);
    if (entrees.empty())
        return {};
    // Entries follow the calendar, whichever course they come from. The stable sort leaves those
    // that start together in the order in which the courses were given.
    std::stable_sort(entrees.begin(), entrees.end(),
                     [](const auto& a, const auto& b) { return a->PlaceDebut < b->PlaceDebut; });
    // Decides the layout. When the entries replace the same teachers, the names are written once
    // at the top and the lines below give dates and courses; otherwise each line opens with its
    // own names. A single entry equals itself, so differing teachers imply several entries.
    const bool memes = MemesRemplaces(entrees);
    const bool plusieurs = entrees.size() > 1;
    std::string texte;
    if (memes) {
        texte += entrees.front()->TexteRemplaces();
        if (plusieurs)
            texte += "\n" + TraduireCle("WinCourrierRubriquesVOKRemplacementsTexteLes");
        texte += "\n";
    }
    for (const auto& e : entrees) {
        texte += "- ";
        if (!memes) {
            texte += e->TexteRemplaces();
            if (plusieurs)
                texte += " " + TraduireCle("WinCourrierRubriquesVOKRemplacementsTexteLeMin") + " ";
        } else if (!plusieurs) {
            // One entry under one set of names: the introductory word goes on the line itself,
            // whereas with several entries a plural wording was already written above the list.
            texte += TraduireCle("WinCourrierRubriquesVOKRemplacementsTexteLeMaj") + " ";
        }
        texte += e->TexteDates() + " : ";
        // Remembers whether a part has been written, so that " - " goes between parts and not in
        // front of the first. A subject and a room without students give "subject - room"; a room
        // alone gives "room".
        bool ecrit = false;
        const std::string matiere = e->TexteMatiere();
        if (!matiere.empty()) {
            texte += matiere;
            ecrit = true;
        }
        const std::string eleves = e->TexteRessources({RubGenreGroupe, RubGenreClasse, RubGenrePartie});
        if (!eleves.empty()) {
            texte += (ecrit ? " - " : "") + eleves;
            ecrit = true;
        }
        const std::string salles = e->TexteRessources({RubGenreSalle});
        if (!salles.empty())
            texte += (ecrit ? " - " : "") + salles;
        texte += ", " + TraduireCle("WinCourrierRubriquesVOKSoit") + " " + e->TexteDuree() + "\n";
    }
    return texte;
}

// ---- Meetings ------------------------------------------------------------------------------------

std::string ListeElevesRencontre()
{
    // Both the guardian and the meeting session must be current. A student discussed in several
    // meetings is listed once, because NoterEleve keys him by his place in the name index.
    const uint32_t responsable = Courant(TableResponsable);
    const uint32_t session = SessionRencontreDuCatalogue();
    if (responsable == 0 || session == 0)
        return {};
    std::map<uint32_t, uint32_t> eleves;
    for (uint32_t r : RencontresDuResponsableDansSession(session, responsable, true))
        NoterEleve(eleves, EleveRencontre(r));
    return TexteEleves(eleves, true);
}

std::unique_ptr<TDefinitionTableau2D> TableauRencontres(uint8_t genre)
{
    // The meetings are those of the current teacher or guardian, according to genre. Another kind,
    // no session or no such person leaves the list empty, and the answer is then null, as it is
    // when no meeting is found.
    const uint32_t session = SessionRencontreDuCatalogue();
    std::vector<uint32_t> rencontres;
    if (session != 0 && genre == GenreDestinataire::Professeur && Courant(TableProfesseur) != 0)
        rencontres = RencontresDuProfesseurDansSession(session, Courant(TableProfesseur), true);
    else if (session != 0 && genre == GenreDestinataire::Responsable && Courant(TableResponsable) != 0)
        rencontres = RencontresDuResponsableDansSession(session, Courant(TableResponsable), true);
    // One meeting per start, the later one kept.
    std::map<int32_t, std::pair<uint32_t, TRencontre>> parDebut;
    for (uint32_t r : rencontres) {
        const TRencontre m = LireRencontre(r);
        // Assigning, unlike emplace, is what lets a later meeting replace an earlier one with the
        // same start. The key also puts the rows of the table in time order.
        parDebut[m.Place] = {r, m};
    }
    if (parDebut.empty())
        return nullptr;
    auto t = std::make_unique<TDefinitionTableau2D>();
    t->DefinirDimensions(int32_t(parDebut.size()), 3);
    std::set<uint32_t> eleves;
    int32_t ligne = 0;
    for (const auto& [debut, lue] : parDebut) {
        const auto& [rencontre, m] = lue;
        // Times are in minutes: a start of 1020 and a duration of 15 run from 17 h to 17 h 15.
        t->DefinirCellule(ligne, 0, TOutilDuree::MinutesEnHeuresEtMinutes(debut) + " - " +
                                        TOutilDuree::MinutesEnHeuresEtMinutes(debut + m.Duree));
        // The middle column names the other side of the meeting: a guardian reads the teacher and
        // the subject, a teacher reads the guardians tied to that meeting, who may be several.
        if (genre == GenreDestinataire::Responsable) {
            t->DefinirCellule(ligne, 1, NomCompletProfesseur(m.PointeurProfesseur, 6) + " (" +
                                            LibelleMatiere(m.PointeurMatiere) + ")");
        } else {
            std::vector<std::string> responsables;
            for (uint32_t r : ResponsablesLiesARencontre(rencontre))
                responsables.push_back(CiviliteEtNomResponsable(r));
            t->DefinirCellule(ligne, 1, Joindre(responsables, ", "));
        }
        t->DefinirCellule(ligne, 2, EleveExiste(m.PointeurEleve)
                                        ? NomFamilleEleve(m.PointeurEleve) + " " + PrenomEleve(m.PointeurEleve)
                                        : std::string());
        eleves.insert(m.PointeurEleve);
        ++ligne;
    }
    // When a guardian's meetings all concern one student, the third column would repeat the same
    // name, so it is hidden by lowering the column count after the cells are filled. The total
    // width does not change: 3 + 16 and 3 + 9 + 7 both make 19.
    if (genre == GenreDestinataire::Responsable && eleves.size() == 1) {
        t->NombreColonnes = 2;
        t->DefinirLargeurs({3, 16});
    } else {
        t->DefinirLargeurs({3, 9, 7});
    }
    return t;
}

// ---- Councils ------------------------------------------------------------------------------------

std::string ListeConseilsSession()
{
    // Lists the councils of the current session that the current teacher attends, found through
    // the teacher's courses. Without either record the text is empty.
    const uint32_t professeur = Courant(TableProfesseur);
    const uint32_t session = Courant(TableSessionConseil);
    if (professeur == 0 || session == 0)
        return {};
    std::map<uint32_t, uint32_t> parPlace; // the councils by their course's place
    ParcourirCoursDeRessource(RubGenreProf, professeur, 1, TypeDomaineHebdomadaire::Toutes(), DrapeauxRelations{}, [&] {
        const TCours* c = TableCoursCourante();
        const uint32_t conseil = c ? ConseilDeCours(XiNumeroCourant(const_cast<TCours*>(c))) : 0;
        // conseil is 0 when there is no course, so testing it first protects the reads through c.
        // Councils of another session, or whose course has a state outside 1 to 3, are left out.
        // The place as key puts the list in time order, and a second council at the same place
        // replaces the first.
        if (conseil != 0 && SessionDeConseil(conseil) == session && c->Etat >= 1 && c->Etat <= 3)
            parPlace[c->Place] = conseil;
        return 0;
    });
    std::string texte;
    void* hc = cadre::Handle(TableConseilDeClasse);
    void* hs = cadre::Handle(TableSessionConseil);
    void* hk = cadre::Handle(TableCours);
    for (const auto& [place, conseil] : parPlace) {
        // The guards are made anew for each council and return the three tables to their position
        // at the end of the turn, so the session and council that were current for the caller are
        // found again.
        XiPositionGuard g1(hc), g2(hs), g3(hk);
        // The functions used below read the current council, session and course, so the three have
        // to be placed before any text is written. The tests stop at the first failure.
        if (LireConseil(conseil) && LireSessionConseil(session) && ChercherCours(CoursDeConseil(conseil))) {
            texte += TraduireCleFormat("WinCourrierRubriquesVOKConvoConseilsDebut",
                                       {TexteDateConseilCourant("dd/mm/yy"), TexteHeureDebutConseilCourant(),
                                        TexteHeureFinConseilCourant()});
            texte += " - " + NomClasse(ClasseDuConseilCourant());
            // Rooms and president are optional and bring their own separators, so a council
            // without them ends its line at the class name.
            const std::string salles = TexteSallesConseilCourant();
            if (!salles.empty())
                texte += " - " + salles;
            const std::string president = NomDePresidentConseil(PresidentDuConseilCourant());
            if (!president.empty())
                texte += " (" + TraduireCle("WinAffParticipantConseilPresident") + " " + president + ")";
        }
        texte += "\n";
    }
    return texte;
}

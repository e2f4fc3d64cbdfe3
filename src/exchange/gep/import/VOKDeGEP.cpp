/*
 * Builds the base's own records (subjects, alternations, modalities, disciplines, teachers,
 * classes, MEF, rooms and courses) from the GEP tables already loaded. ConstruireBaseDepuisGEP
 * runs the steps in a fixed order, because later steps find earlier results through relation
 * records, link fields or the division-to-class map. One TConstructionGEP travels through the run
 * and carries warnings, created subjects, homonym numbers, that map and the imported MEF. Tables
 * work on a current record that searches and creations move, so the steps copy the GEP record,
 * note numbers early and search again before a call that acts on the current record.
 */
#include "exchange/gep/import/VOKDeGEP.h"

#include "datafile/CadreTables.h"
#include "datafile/MembresArticle.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "exchange/CoursImportes.h"
#include "exchange/gep/import/EnregistrementsGEP.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationCoursServiceGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMatiereGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinModalite.h"
#include "forecast/tables/WinPonderation.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "forecast/tables/WinRelationProfAHE.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinTri.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/Disciplines.h"
#include "model/records/DonneesRessources.h"
#include "model/records/RelationsClasseMatiere.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "placement/model/WinContrainteMatiereClasse.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>

// Holds ModeGEP bits. ModeEleves tests them with a mask, while the second-base tests compare for
// equality, so SecondeBase combined with another bit passes the first test and not the others.
uint8_t ModeImportGEP = 0;
// Not owned here: the list must outlive every call that reads it. Null means that no list was
// chosen, and EtablissementTraite then compares with one establishment instead.
const std::vector<uint32_t>* EtablissementsATraiter = nullptr;

namespace vok_de_gep {

using S = TypeDomaineHebdomadaire;

// Renaming stops after this many names tried: a name that no number frees is left out with a warning.
constexpr uint32_t EssaisRenommage = 100000;

// The text of a member of a record held here, not the current one of its table.
#define VOK_TEXTE_DE(rec, Type, champ) cadre::LireTexte(&(rec), VOK_MEMBRE(Type, champ), VOK_LARGEUR(Type, champ))

// The key -1 asks for the current establishment, but only while no list is set. With a list, an
// establishment other than the current one can pass too.
bool DeLEtablissementCourant(uint32_t etablissement) { return EtablissementTraite(etablissement, -1); }

// The characters of a UTF-8 text, one string each, so that numbers go into character places.
std::vector<std::string> Caracteres(std::string_view texte)
{
    // The lead byte gives the length of each character: 0xC3 is at least 0xC0 and below 0xE0, so
    // it takes two bytes. A stray continuation byte counts as a character of its own, so the loop
    // advances on malformed text as well.
    std::vector<std::string> c;
    for (size_t i = 0; i < texte.size();) {
        size_t n = 1;
        const auto o = static_cast<unsigned char>(texte[i]);
        if (o >= 0xF0)
            n = 4;
        else if (o >= 0xE0)
            n = 3;
        else if (o >= 0xC0)
            n = 2;
        // A character cut off by the end of the text keeps just the bytes that are left.
        n = std::min(n, texte.size() - i);
        c.emplace_back(texte.substr(i, n));
        i += n;
    }
    return c;
}

std::string Joindre(const std::vector<std::string>& c)
{
    std::string s;
    for (const std::string& x : c)
        s += x;
    return s;
}

// The digits of `i` written into the places ending at `place` (1-based), the other characters kept; the
// name grows at its start when it is shorter than the number.
std::string NumeroDansNom(std::vector<std::string> c, size_t place, uint32_t i)
{
    // The digits overwrite characters and are not appended: "SALLE" with place 5 and number 12
    // becomes "SAL12". With "A", place 1 and number 12, one blank is put in front, the place moves
    // to 2 and the result is "12".
    const std::string chiffres = std::to_string(i);
    // A place beyond the end of the name is reached by blanks, so that the writing loop below
    // indexes existing elements.
    while (c.size() < place)
        c.emplace_back(" ");
    // The place grows with each inserted blank. Without this, the unsigned subtraction below would
    // wrap when the number has more digits than the place allows.
    while (place < chiffres.size()) {
        c.insert(c.begin(), " ");
        ++place;
    }
    for (size_t k = 0; k < chiffres.size(); ++k)
        c[place - chiffres.size() + k] = std::string(1, chiffres[k]);
    return Joindre(c);
}

std::string SansBlancsDeTete(std::string_view s)
{
    // Only blanks are dropped, not tabs, and a text made of blanks alone gives an empty string.
    const size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(s.substr(i));
}

int32_t MinutesHeure() { return int32_t(std::lround(InfosBase().DureeHeure * 24 * 60)); }

void Avertir(TConstructionGEP& run, std::string texte) { run.Avertissements.push_back(std::move(texte)); }

} // namespace vok_de_gep
namespace vdg = vok_de_gep;

bool EtablissementTraite(uint32_t etablissement, int64_t cle)
{
    // Without a list, -1 stands for the current establishment and any other key is compared
    // directly. The number is widened to 64 bits so that a signed key and an unsigned number
    // compare by value.
    if (!EtablissementsATraiter)
        return cle == -1 ? etablissement == EtablissementCourant() : int64_t{etablissement} == cle;
    // In a base with a single establishment the content of the list is not looked at, so even an
    // empty list lets it through.
    if (NombreDEtablissements() == 1)
        return true;
    return std::find(EtablissementsATraiter->begin(), EtablissementsATraiter->end(), etablissement) !=
           EtablissementsATraiter->end();
}

// ---- Weeks ------------------------------------------------------------------------------------------

void ReporterConstantesGEP(std::vector<std::string>* avertissements)
{
    // Only the first constants record of the index is read; without one the number of weeks stays
    // as it was.
    const std::vector<uint32_t> constantes = cadre::NumerosDansIndex(TableConstanteGEP, 0);
    if (!constantes.empty()) {
        const int32_t semaines = CopieGEP<TConstanteGEP>(TableConstanteGEP, constantes.front()).CSTSEM;
        // The test for 37 must come before the range test, which would otherwise store 37 as it
        // stands instead of 36. Zero leaves the setting unchanged without a word. Another value
        // outside 1 to 53 leaves it too, with a warning that gives the value read and the value
        // kept.
        if (semaines == 37)
            InfosBase().NombreSemaines = 36;
        else if (semaines >= 1 && semaines <= 53)
            InfosBase().NombreSemaines = semaines;
        else if (semaines != 0 && avertissements)
            avertissements->push_back(TraduireCleFormat("VokDeGepSemainesIgnorees_DD",
                                                        {int64_t{semaines}, int64_t{InfosBase().NombreSemaines}}));
    }
    MarquerBaseModifiee();
}

// ---- Subjects ----------------------------------------------------------------------------------

TTextesMatiereDeGEP TextesMatiereDeGEP(const TMatiereGEP& m)
{
    // The long label replaces the short one only when the short one is empty.
    std::string libelle = VOK_TEXTE_DE(m, TMatiereGEP, Libelle);
    if (libelle.empty())
        libelle = VOK_TEXTE_DE(m, TMatiereGEP, LibelleLong);
    // The cuts to 6 and 30 characters belong to the subject's identity: the same cut texts serve
    // to create a subject and to find an existing one. The matricule is passed on uncut.
    return {PremiersCaracteres(VOK_TEXTE_DE(m, TMatiereGEP, Code), 6), VOK_TEXTE_DE(m, TMatiereGEP, Matricule),
            PremiersCaracteres(libelle, 30)};
}

void CreerMatieresDepuisGEP(TConstructionGEP& run)
{
    // The subject without code or label is requested before the others, and its result is ignored,
    // so a refusal does not stop the import.
    CreerMatiere("", "");
    const uint32_t etablissement = EtablissementCourant();
    for (const uint32_t g : cadre::NumerosDansIndex(TableMatiereGEP, 0)) {
        const TMatiereGEP m = CopieGEP<TMatiereGEP>(TableMatiereGEP, g);
        // Subjects follow the current establishment alone; the list of establishments to process
        // has no effect here, unlike for teachers and classes.
        if (m.Etablissement != etablissement)
            continue;
        const auto [code, matricule, libelle] = TextesMatiereDeGEP(m);
        // Success leaves the new subject current in its table. On refusal, a subject with the same
        // label and code is looked up and linked to the GEP subject, unless it is the one without
        // name.
        if (CreerMatiere(code, libelle)) {
            const uint32_t matiere = CourantGEP(TableMatiere);
            // Only a second base needs this list: the end of the construction uses it to limit the
            // discipline pass and the display flag to the new subjects.
            if (ModeImportGEP == ModeGEP::SecondeBase)
                run.MatieresCreees.push_back(matiere);
            DefinirContrainteMatieres(matiere, matiere, 1);
            CreerRelationMatiereMatiereGEP(matiere, g, code, matricule);
        } else if (ChercherMatiereParLibelleEtCode(libelle, code) && !MatiereCouranteSansNom()) {
            const uint32_t matiere = CourantGEP(TableMatiere);
            if (!ChercherRelationMatiereMatiereGEP(matiere, g)) {
                // A subject keeps one relation per establishment on this path. If it is tied to
                // another GEP subject of the same establishment, that relation goes before the new
                // one is made; a relation to this very GEP subject is left alone.
                if (ChercherRelationMatiereMatiereGEPDEtablissement(matiere, etablissement))
                    SupprimerRelationMatiereMatiereGEPCourante(true);
                CreerRelationMatiereMatiereGEP(matiere, g, code, matricule);
            }
        }
        // The mark is set whichever branch ran, even when the subject was neither created nor
        // found.
        ModifierMatiereGEPTraiteeN(g, true);
    }
    MarquerBaseModifiee();
}

// ---- Alternations ------------------------------------------------------------------------------

void CreerAlternancesDepuisGEP(TConstructionGEP& run)
{
    const int32_t semaines = InfosBase().NombreSemaines;
    // The known alternation codes apply to weeks 1 to 52, whatever the base's number of weeks;
    // that number limits only the week count.
    const vdg::S annee = vdg::S::DeA(1, 52);
    // The four known codes come from translated texts, so the recognition of a GEP alternation
    // depends on what these keys give.
    const std::string h = TraduireCle("VokDeGepAlternanceH"), q = TraduireCle("VokDeGepAlternanceQ"),
                      q1 = TraduireCle("VokDeGepAlternanceQ1"), q2 = TraduireCle("VokDeGepAlternanceQ2");
    for (const uint32_t g : cadre::NumerosDansIndex(TableAlternanceGEP, 0)) {
        const TAlternanceGEP a = CopieGEP<TAlternanceGEP>(TableAlternanceGEP, g);
        const std::string nom = PremiersCaracteres(VOK_TEXTE_DE(a, TAlternanceGEP, ALTCOD), 3);
        int32_t nombre = a.ALTNUM;
        // With 36 weeks in the base, a GEP count of 60 gives a warning and becomes 36, while 40 is
        // within 1 to 53 and is merely capped to 36 without a warning.
        if (nombre < 1 || nombre > 53) {
            vdg::Avertir(run, TraduireCleFormat("VokDeGepAlternanceSemainesIgnorees_SDD",
                                                {nom, int64_t{a.ALTNUM}, int64_t{semaines}}));
            nombre = semaines;
        }
        // Every count within the base's weeks (not H's alone): the alternations' check refuses more.
        nombre = std::min(nombre, semaines);
        uint8_t genre = FrequenceHebdomadaire;
        vdg::S domaine = annee;
        // H keeps the defaults, weekly over the whole year. The Q codes change the frequency and
        // keep the year. An unknown code stays weekly but gets an empty domain, so it covers no
        // week.
        if (nom == h)
            ;
        else if (nom == q)
            genre = FrequenceQ;
        else if (nom == q1)
            genre = FrequenceQ1;
        else if (nom == q2)
            genre = FrequenceQ2;
        else
            domaine = vdg::S{};
        // The count is signed and is limited by a setting; the floor at 0 prevents a negative
        // value from turning into a huge unsigned one.
        CreerAlternance(nom, uint32_t(std::max(nombre, 0)), genre, domaine);
        // The mark acts on the current GEP record, so that record is searched again after the
        // creation.
        if (cadre::Chercher(TableAlternanceGEP, g))
            ModifierTraiteAlternanceGEP(1);
    }
    // H and Q are requested after the loop, so that they are asked for even when GEP has no such
    // lines. The GEP lines come first and bring their own week counts.
    CreerAlternance(h, uint32_t(std::max(semaines, 0)), FrequenceHebdomadaire, annee);
    // Q gets half the weeks, rounded down: 36 gives 18 and 35 gives 17.
    CreerAlternance(q, uint32_t(std::max(semaines, 0)) >> 1, FrequenceQ, annee);
    MarquerBaseModifiee();
}

// ---- Modalities --------------------------------------------------------------------------------

void CreerModalitesDepuisGEP(TConstructionGEP&)
{
    CreerModalite(0, "", "");
    for (const uint32_t g : cadre::NumerosDansIndex(TableModaliteGEP, 0)) {
        const std::string code = CodeModaliteGEP(g);
        // A new modality receives the GEP number when it is created. When creation is refused, the
        // modality that already has this code is made current and receives the number instead.
        if (!CreerModalite(g, code, "") && ChercherModaliteDeCode(code))
            ModifierModaliteGEPModalite(g);
        if (cadre::Chercher(TableModaliteGEP, g))
            ModifierTraiteModaliteGEP(true);
    }
    MarquerBaseModifiee();
}

// ---- Disciplines -------------------------------------------------------------------------------

void CreerDisciplinesDepuisGEP(TConstructionGEP&)
{
    CreerDiscipline("");
    // Only GEP disciplines that something refers to become base disciplines. The set merges three
    // sources, so each number is handled once and in ascending order.
    std::set<uint32_t> utilisees;
    // Teachers of every establishment are read here, so a discipline can be created although its
    // teacher is not imported.
    for (const uint32_t p : cadre::NumerosDansIndex(TableProfesseurGEP, 0))
        if (const uint32_t d = CopieGEP<TProfesseurGEP>(TableProfesseurGEP, p).DisciplineGEP; d != 0)
            utilisees.insert(d);
    ParcourirMatieres(0, [&] {
        // A subject holds the number of a base discipline, which is translated back to its GEP
        // number. A missing discipline, or one without a GEP link, gives 0 and adds nothing.
        if (const uint32_t d = cadre::SurArticle(TableDiscipline, cadre::Article<TMatiere>(TableMatiere)->Discipline,
                                                 0u, [](void* h) { return static_cast<TDiscipline*>(h)->DisciplineGEP; });
            d != 0)
            utilisees.insert(d);
        return 0;
    });
    // The forecast tables are optional; a null pointer simply removes this source.
    if (TPrevisionEnseignantGEP* r = TablesDePrevisionGEP().Enseignants) {
        std::vector<std::string> codes;
        // The key 0 starts the walk before the first teacher number, and any positive result of
        // the search is enough to begin.
        r->Enseignant = 0;
        XiChercher(r, 1);
        for (bool ok = XiResultat > 0; ok; ok = XiSuivant(r, 1))
            codes.push_back(cadre::LireTexte(r, offsetof(TPrevisionEnseignantGEP, CodeDiscipline), sizeof r->CodeDiscipline));
        // The codes were copied out first, so the walk is over before the searches by name move
        // other tables.
        for (const std::string& code : codes)
            if (!code.empty() && ChercherDisciplineGEPParNom(code))
                utilisees.insert(CourantGEP(TableDisciplineGEP));
    }
    for (const uint32_t d : utilisees) {
        // The numbers come from references, and a reference may point to a discipline that has no
        // record.
        if (!AccesDisciplineGEP::Existe(d))
            continue;
        CreerDisciplineDepuisDisciplineGEP(d);
        if (cadre::Chercher(TableDisciplineGEP, d))
            ModifierTraiteDisciplineGEP(1);
    }
    MarquerBaseModifiee();
}

// ---- Teachers ----------------------------------------------------------------------------------

bool AjouterProfesseurNomUnique(TConstructionGEP& run)
{
    // Works on the teacher the caller has prepared in the current record. True means that the
    // current teacher is the one to link, whether just added or already present. False means that
    // the caller has no teacher to use.
    TProfesseur* h = cadre::Article<TProfesseur>(TableProfesseur);
    if (!h)
        return false;
    // The searches below load other teachers into the same record, so the prepared one is copied
    // here and put back before each attempt to add it.
    const TProfesseur travail = *h;
    const std::string prenom = VOK_TEXTE_DE(travail, TProfesseur, Prenom);
    const std::string numero = VOK_TEXTE_DE(travail, TProfesseur, NumeroIndividu);
    const std::vector<std::string> caracteres = vdg::Caracteres(VOK_TEXTE_DE(travail, TProfesseur, Nom));
    // A name that fills the 30 characters leaves no room for a number, which must then overwrite
    // characters instead of following them.
    const bool coupe = caracteres.size() >= 30;
    const std::vector<std::string> base =
        coupe ? std::vector<std::string>(caracteres.begin(), caracteres.begin() + 30) : caracteres;
    const std::string nom = vdg::Joindre(base);
    auto inserer = [&](const std::string& n) {
        *h = travail;
        cadre::PoserTexte(h, offsetof(TProfesseur, Nom), sizeof(TProfesseur::Nom), n);
        return RunDataChange(cadre::Code(TableProfesseur, 1), [] { return AjouterProfesseurCourant(); });
    };
    if (inserer(nom))
        return true;
    // A GEP teacher without name is not the base's placeholder.
    if (!ChercherProfesseurParNom(nom, prenom) || CourantGEP(TableProfesseur) == ProfesseurSansNom())
        return false;
    const std::string numeroTrouve = NumeroIndividuProfesseurCourant();
    // With the same name and first name, an existing teacher who has no individual number, or has
    // the same one, is taken as the same person and reused. Only a different number makes a
    // homonym to rename.
    if (numeroTrouve.empty() || numeroTrouve == numero)
        return true;
    // Homonyms of one run take the numbers after the last one given.
    uint32_t& suivant = run.ProchainNumeroHomonyme[nom + '\t' + prenom];
    for (uint32_t essais = 0; essais < vdg::EssaisRenommage; ++essais) {
        // The counter of a new name pair starts at 0 and is raised to 1. The first homonym of
        // "NOM" is thus tried as "NOM1"; if that is free the counter becomes 2, and the next
        // homonym starts at "NOM2".
        const uint32_t i = std::max<uint32_t>(suivant, 1) + essais;
        // In a full name the number ends at place 29 and the thirtieth character is kept: 12 fills
        // places 28 and 29.
        const std::string candidat = coupe ? vdg::NumeroDansNom(base, 29, i)
                                           : vdg::Joindre(vdg::Caracteres(PremiersCaracteres(nom + std::to_string(i), 30)));
        if (ChercherProfesseurParNom(candidat, prenom))
            continue;
        // The candidate was just found to be free, so a refusal here is not a name clash and
        // further numbers are not tried.
        if (!inserer(candidat))
            return false;
        suivant = i + 1;
        return true;
    }
    return false;
}

void ReporterPrevisionEnseignantGEP(uint32_t professeur, uint32_t professeurGEP)
{
    TablesPrevisionGEP& t = TablesDePrevisionGEP();
    if (TPrevisionAHEEnseignantGEP* a = t.AHEEnseignants) {
        // The lines are collected first and the relations added afterwards, so that nothing done
        // while adding can disturb the walk through the forecast table.
        std::vector<std::pair<uint32_t, double>> lignes;
        *a = TPrevisionAHEEnseignantGEP{professeurGEP, 0, 0};
        XiChercher(a, 1);
        // The key starts at the teacher's lowest possible line, and the walk ends at the first
        // line of another teacher.
        for (bool ok = XiResultat > 0; ok && a->Enseignant == professeurGEP; ok = XiSuivant(a, 1))
            lignes.emplace_back(a->AHE, a->Heures);
        for (const auto& [ahe, heures] : lignes)
            AjouterRelationProfAHE(professeur, ahe, heures);
    }
    TPrevisionEnseignantGEP* r = t.Enseignants;
    if (!r)
        return;
    r->Enseignant = professeurGEP;
    XiChercher(r, 1);
    // Only an exact match will do. Walks accept any positive result, but here that could be the
    // line of another teacher.
    if (XiResultat != 1)
        return;
    // The line is copied because many searches and updates follow before its last field is used.
    const TPrevisionEnseignantGEP ligne = *r;
    auto texte = [&](uint16_t membre, uint16_t largeur) { return cadre::LireTexte(&ligne, membre, largeur); };
    if (!cadre::Chercher(TableProfesseur, professeur))
        return;
    const std::string nom = NomProfesseurCourant();
    // For dates of birth and linked numbers, zero means not given and leaves the base's value. The
    // share of service, the address lines, the telephone, the step and the other dates are written
    // without that test, so an empty GEP value replaces what was there.
    if (ligne.DateNaissance != 0)
        ModifierDateNaissanceProfesseurCourant(ligne.DateNaissance);
    ModifierQuotiteProfesseurCourant(ligne.Quotite);
    // The details need their own record, which is created on first use. If that fails, everything
    // below is dropped, while the date of birth and the share of service are already written.
    if (!ChercherInfosProfesseurDeProfesseur(professeur) && !CreerInfosProfesseur(professeur))
        return;
    const std::string jeuneFille = texte(offsetof(TPrevisionEnseignantGEP, Nom), sizeof ligne.Nom);
    // The forecast's name is kept as the maiden name only when it differs from the teacher's name
    // in the base.
    if (!jeuneFille.empty() && jeuneFille != nom)
        ModifierNomJeuneFilleInfosProfesseur(jeuneFille);
    ModifierAdresse1InfosProfesseur(texte(offsetof(TPrevisionEnseignantGEP, Adresse1), sizeof ligne.Adresse1));
    ModifierAdresse2InfosProfesseur(texte(offsetof(TPrevisionEnseignantGEP, Adresse2), sizeof ligne.Adresse2));
    ModifierCodePostalInfosProfesseur(texte(offsetof(TPrevisionEnseignantGEP, CodePostal), sizeof ligne.CodePostal));
    if (ligne.Ville != 0)
        ModifierVilleInfosProfesseur(ligne.Ville);
    ModifierNumeroTel1InfosProfesseur(texte(offsetof(TPrevisionEnseignantGEP, Telephone), sizeof ligne.Telephone));
    ModifierEchelonGradeInfosProfesseur(ligne.Echelon);
    if (ligne.ModaliteAffectation != 0)
        ModifierModaliteAffectationInfosProfesseur(ligne.ModaliteAffectation);
    if (ligne.ModaliteService != 0)
        ModifierModaliteServiceInfosProfesseur(ligne.ModaliteService);
    if (ligne.Fonction != 0)
        ModifierFonctionProfInfosProfesseur(ligne.Fonction);
    if (ligne.NatureSupport != 0)
        ModifierNatureSupportInfosProfesseur(ligne.NatureSupport);
    ModifierSupportInfosProfesseur(ligne.GenreNatureSupport);
    ModifierDateGradeInfosProfesseur(ligne.DateGrade);
    ModifierDateInspectionInfosProfesseur(ligne.DateInspection);
    ModifierDateAffectationInfosProfesseur(ligne.DateAffectation);
    uint32_t discipline = 0;
    if (const std::string code = texte(offsetof(TPrevisionEnseignantGEP, CodeDiscipline), sizeof ligne.CodeDiscipline);
        !code.empty() && ChercherDisciplineParNom(code))
        discipline = CourantGEP(TableDiscipline);
    // The details record is searched again before its discipline is written, as the updates act on
    // the current record.
    ChercherInfosProfesseurDeProfesseur(professeur);
    if (discipline != 0)
        ModifierDisciplineInfosProfesseur(discipline);
    if (TPrevisionGradeGEP* g = t.Grades) {
        // The grade is found in two steps: the code leads to a label in the forecast table, and
        // the label to a grade of the base. If either is missing, the grade stays unchanged.
        g->CodeGrade = ligne.CodeGrade;
        XiChercher(g, 1);
        if (XiResultat == 1 &&
            ChercherGradeParLibelle(cadre::LireTexte(g, offsetof(TPrevisionGradeGEP, Libelle), sizeof g->Libelle))) {
            const uint32_t grade = CourantGEP(TableGrade);
            ChercherInfosProfesseurDeProfesseur(professeur);
            ModifierGradeInfosProfesseur(grade);
        }
    }
    // The forecast's discipline only fills a gap: a discipline already taken from the GEP teacher
    // has priority.
    if (discipline != 0 && cadre::Chercher(TableProfesseur, professeur) &&
        cadre::Article<TProfesseur>(TableProfesseur)->Discipline == DisciplineSansNom())
        ModifierDisciplineProfesseurCourant(discipline);
}

void CreerProfesseursDepuisGEP(TConstructionGEP& run)
{
    const std::string monsieur = TraduireCle("VokDeGepMonsieur"), madame = TraduireCle("VokDeGepMadame"),
                      mademoiselle = TraduireCle("VokDeGepMademoiselle");
    // Code 1 and code 2 have their own title, and any other non-zero code takes the third. Zero,
    // or a title missing from the base, gives the title without label.
    auto civilite = [&](int32_t sexe) {
        const std::string& libelle = sexe == 1 ? monsieur : sexe == 2 ? madame : mademoiselle;
        if (sexe != 0 && ChercherCiviliteParLibelle(libelle))
            return CourantGEP(TableCivilite);
        return CiviliteSansLibelle();
    };
    for (const uint32_t g : cadre::NumerosDansIndex(TableProfesseurGEP, 0)) {
        const TProfesseurGEP p = CopieGEP<TProfesseurGEP>(TableProfesseurGEP, g);
        if (!vdg::DeLEtablissementCourant(p.Etablissement))
            continue;
        const std::string numero = VOK_TEXTE_DE(p, TProfesseurGEP, NumeroIndividu);
        // The fields are written straight into the table's current record. It becomes a teacher
        // only when AjouterProfesseurNomUnique adds it, so nothing in between may load another
        // teacher.
        InitialiserProfesseurCourant();
        TProfesseur* h = cadre::Article<TProfesseur>(TableProfesseur);
        // Without a current record no later teacher could be prepared either, so the whole step
        // ends.
        if (!h)
            return;
        cadre::PoserTexte(h, offsetof(TProfesseur, Nom), sizeof(TProfesseur::Nom),
                          PremiersCaracteres(VOK_TEXTE_DE(p, TProfesseurGEP, Nom), 30));
        cadre::PoserTexte(h, offsetof(TProfesseur, Prenom), sizeof(TProfesseur::Prenom),
                          PremiersCaracteres(VOK_TEXTE_DE(p, TProfesseurGEP, Prenom), 16));
        cadre::PoserTexte(h, offsetof(TProfesseur, Abreviation), sizeof(TProfesseur::Abreviation),
                          PremiersCaracteres(VOK_TEXTE_DE(p, TProfesseurGEP, Abreviation), 5));
        cadre::PoserTexte(h, offsetof(TProfesseur, NumeroIndividu), sizeof(TProfesseur::NumeroIndividu),
                          PremiersCaracteres(numero, 10));
        // This relies on the disciplines step having run. A GEP discipline that was not carried
        // over gives 0 and falls back to the one without name.
        h->Discipline = p.DisciplineGEP != 0 ? DisciplineDeDisciplineGEP(p.DisciplineGEP) : DisciplineSansNom();
        if (h->Discipline == 0)
            h->Discipline = DisciplineSansNom();
        h->Civilite = civilite(p.Sexe);
        // A teacher who could not be added gets neither a relation nor the treated mark, and the
        // loop goes on with the next.
        if (!AjouterProfesseurNomUnique(run))
            continue;
        // This may be a teacher who existed before, found by name, and not only a new one.
        const uint32_t professeur = CourantGEP(TableProfesseur);
        // Classes and courses later find their teacher through this relation, so it must exist
        // before those steps run.
        CreerRelationProfesseurProfesseurGEP(professeur, g, numero);
        ExtraireRessource(GenreRessource::Professeur, professeur, true);
        ReporterPrevisionEnseignantGEP(professeur, g);
        ModifierTraiteProfesseurGEP(g, true);
    }
}

// Creates no teacher and no relation; it refreshes the details of teachers already in the base.
void MettreAJourProfesseursDepuisGEP()
{
    const uint32_t etablissement = EtablissementCourant();
    for (const uint32_t g : cadre::NumerosDansIndex(TableProfesseurGEP, 0)) {
        const TProfesseurGEP p = CopieGEP<TProfesseurGEP>(TableProfesseurGEP, g);
        if (p.Etablissement != etablissement)
            continue;
        uint32_t professeur = 0;
        // The existing relation decides when there is one. The name is only the second choice,
        // because it can be ambiguous.
        if (ChercherRelationDuProfesseurGEP(g))
            professeur = ProfesseurDuProfesseurGEP(g);
        else {
            const std::string nom = VOK_TEXTE_DE(p, TProfesseurGEP, Nom), prenom = VOK_TEXTE_DE(p, TProfesseurGEP, Prenom);
            // The name counts only if one single GEP teacher of the establishment has it. With two
            // homonyms, the details of one could land on the other.
            if (NombreHomonymesProfesseurGEP(etablissement, nom, prenom) == 1 && ChercherProfesseurParNom(nom, prenom) &&
                CourantGEP(TableProfesseur) != ProfesseurSansNom())
                professeur = CourantGEP(TableProfesseur);
        }
        if (professeur == 0 || professeur == ProfesseurSansNom())
            continue;
        ReporterPrevisionEnseignantGEP(professeur, g);
        ModifierTraiteProfesseurGEP(g, true);
    }
    MarquerBaseModifiee();
}

// ---- Classes -----------------------------------------------------------------------------------

void CreerClassesDepuisGEP(TConstructionGEP& run)
{
    for (const uint32_t d : cadre::NumerosDansIndex(TableDivisionGEP, 0)) {
        const TDivisionGEP division = CopieGEP<TDivisionGEP>(TableDivisionGEP, d);
        // Only whole divisions become classes; parts are left out here and are traced back to
        // their division when courses are built.
        if (division.Partie != 0 || !EtablissementTraite(division.Etablissement, -1))
            continue;
        uint32_t principal = ProfesseurSansNom();
        // The main teacher is found through the teachers' relations, so this step must follow
        // theirs. If there is no relation, the class gets the teacher without name.
        if (division.ProfPrincipal != 0 && ChercherRelationDuProfesseurGEP(division.ProfPrincipal))
            principal = ProfesseurDuProfesseurGEP(division.ProfPrincipal);
        const std::string nomGEP = VOK_TEXTE_DE(division, TDivisionGEP, Nom);
        // Leading blanks go first, so that they do not use up the 16 characters. The untouched GEP
        // name is stored beside it on a new class.
        const std::string nom = PremiersCaracteres(vdg::SansBlancsDeTete(nomGEP), 16);
        uint32_t classe = 0;
        // A new class receives the main teacher, GEP name, size and first calendar. A class found
        // by name keeps its own values for these and only gets the establishment and the link to
        // the division.
        if (CreerClasse(nom)) {
            classe = CourantGEP(TableClasse);
            ModifierProfPrincipalClasseCourante(principal);
            ModifierNomDivisionGEPClasseCourante(nomGEP);
            ModifierEffectifClasseCourante(division.Effectif);
            if (const uint32_t calendrier = CalendrierDuRang(1); calendrier != 0)
                ModifierCalendrierClasseCourante(calendrier);
            ExtraireRessource(GenreRessource::Classe, classe, true);
            // The updates after the branches act on the current class, so it is searched again
            // once its display has been set.
            cadre::Chercher(TableClasse, classe);
        } else if (ChercherClasseDeNom(nom) && CourantGEP(TableClasse) != ClasseSansNom()) {
            classe = CourantGEP(TableClasse);
        }
        if (classe == 0)
            continue;
        ModifierEtablissementClasseCourante(division.Etablissement);
        ModifierDivisionGEPClasseCourante(d);
        // Courses look up their classes in this map alone. Two divisions whose shortened names are
        // equal can lead to the same class.
        run.CorrespondanceDivisionClasse[d] = classe;
        if (cadre::Chercher(TableDivisionGEP, d))
            ModifierTraiteDivisionGEPCourante(true);
    }
}

// ---- MEF and their relations -------------------------------------------------------------

namespace vok_de_gep {

bool ModeEleves() { return (ModeImportGEP & (ModeGEP::NouveauxEleves | ModeGEP::MiseAJourEleves | ModeGEP::SecondeBase)) != 0; }

// The base MEF of a GEP MEF: the first that names it; 0 when none.
uint32_t MEFDuMEFGEP(uint32_t mefGEP)
{
    uint32_t mef = 0;
    // Returning true ends the walk at the first MEF; the walks over classes and services further
    // down return false to see them all.
    PourChaqueMEFDuMEFGEP(mefGEP, [&] {
        mef = MEFCourant();
        return true;
    });
    return mef;
}

// The list is filled only in the modes accepted by ModeEleves, so the answer has a meaning only
// there, and callers test the mode first.
bool Importe(const TConstructionGEP& run, uint32_t mefGEP)
{
    return std::find(run.MEFGEPImportes.begin(), run.MEFGEPImportes.end(), mefGEP) != run.MEFGEPImportes.end();
}

// Durations within half a minute are equal: both sides are whole minutes written as days.
bool MemeDuree(double a, double b) { return std::fabs(a - b) < 0.5 / (24 * 60); }

} // namespace vok_de_gep

void CreerMEFDepuisGEP(TConstructionGEP& run)
{
    for (const uint32_t g : cadre::NumerosDansIndex(TableMEFGEP, 0)) {
        const TMEFGEP m = CopieGEP<TMEFGEP>(TableMEFGEP, g);
        InitialiserMEF();
        TMEF* h = cadre::Article<TMEF>(TableMEF);
        if (!h)
            return;
        cadre::PoserTexte(h, offsetof(TMEF, Matricule), sizeof(TMEF::Matricule), VOK_TEXTE_DE(m, TMEFGEP, Matricule));
        cadre::PoserTexte(h, offsetof(TMEF, Code), sizeof(TMEF::Code), VOK_TEXTE_DE(m, TMEFGEP, Code));
        cadre::PoserTexte(h, offsetof(TMEF, Code2), sizeof(TMEF::Code2), VOK_TEXTE_DE(m, TMEFGEP, Code2));
        cadre::PoserTexte(h, offsetof(TMEF, Libelle), sizeof(TMEF::Libelle), VOK_TEXTE_DE(m, TMEFGEP, Libelle));
        cadre::PoserTexte(h, offsetof(TMEF, LibelleLong), sizeof(TMEF::LibelleLong), VOK_TEXTE_DE(m, TMEFGEP, LibelleLong));
        // This link is how the relation steps get from a GEP MEF to the base's.
        h->MEFGEP = g;
        // The default level is asked for the current MEF, hence after its texts have been written
        // into the record.
        h->Niveau = NiveauParDefautMEFCourant();
        // The GEP size is signed; a negative one becomes 0 before the conversion to unsigned.
        h->EffectifMEF = uint32_t(std::max(int32_t{m.Effectif}, 0));
        // Only a MEF that was really added enters the list. In the pupil modes and for a second
        // base, the relations of a refused MEF are therefore skipped by the later steps.
        if (RunDataChange(cadre::Code(TableMEF, 1), [] { return AjouterMEFCourant(); }) && vdg::ModeEleves() &&
            !vdg::Importe(run, g))
            run.MEFGEPImportes.push_back(g);
    }
}

void CreerRelationsMatiereMEFDepuisGEP(TConstructionGEP& run)
{
    const uint32_t etablissement = EtablissementCourant();
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationMatiereMEFGEP, 0)) {
        const TRelationMatiereMEFGEP g = CopieGEP<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP, r);
        if (!MatiereGEPEstDEtablissement(g.MatiereGEP, etablissement))
            continue;
        if (vdg::ModeEleves() && !vdg::Importe(run, g.MEFGEP))
            continue;
        const uint32_t mef = vdg::MEFDuMEFGEP(g.MEFGEP), matiere = MatiereDeMatiereGEP(g.MatiereGEP);
        // Both ends must already exist in the base, which is why subjects and MEF come first. A
        // successful creation leaves the relation current, and all the updates below apply to it.
        if (mef == 0 || matiere == 0 || !CreerRelationMatiereMEF(0, matiere, mef, true, etablissement))
            continue;
        // A fixed service duration sets minimum and maximum to the same value. With 6 half-hours
        // of which 2 are split, both bounds are 6, the whole-class part is 6 - 2 = 4 and the split
        // part is 2.
        if (uint32_t{g.DureeService} != 0) {
            const double service = DureeDemiHeuresGEP(g.DureeService);
            ModifierDureeMinimumRelationCourante(service);
            ModifierDureeMaximumRelationCourante(service);
            // The subtraction is done in signed 64 bits, so a split part larger than the service
            // gives a negative value and not a huge unsigned one.
            ModifierDureeClasseEtablissementRelationCourante(
                DureeDemiHeuresGEP(int64_t{g.DureeService} - int64_t{g.DureeDedoublee}));
        } else {
            // Without a fixed duration the bounds are used, and the minimum never exceeds the
            // maximum: 6 and 4 half-hours are stored as 4 and 4.
            const double minimum = DureeDemiHeuresGEP(std::min(uint32_t{g.DureeMinimum}, uint32_t{g.DureeMaximum}));
            ModifierDureeMaximumRelationCourante(DureeDemiHeuresGEP(g.DureeMaximum));
            ModifierDureeMinimumRelationCourante(minimum);
            ModifierDureeClasseEtablissementRelationCourante(minimum);
        }
        ModifierDureeDedoubleeRelationCourante(DureeDemiHeuresGEP(g.DureeDedoublee));
        ModifierDureeDedoubleeEtablissementRelationCourante(DureeDemiHeuresGEP(g.DureeDedoublee));
        ModifierModaliteDElectionRelationCourante(g.ModaliteDElection);
    }
}

void CreerRelationsClasseMEFDepuisGEP(TConstructionGEP&)
{
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationDivisionMEFGEP, 0)) {
        const TRelationDivisionMEFGEP g = CopieGEP<TRelationDivisionMEFGEP>(TableRelationDivisionMEFGEP, r);
        // The division must exist, belong to a processed establishment and have a class. The last
        // test also makes that class current for the next line.
        if (!DivisionGEPExiste(g.DivisionGEP) || !EtablissementTraite(EtablissementDivisionGEP(g.DivisionGEP), -1) ||
            !ChercherClasseDeDivisionGEP(g.DivisionGEP))
            continue;
        const uint32_t classe = CourantGEP(TableClasse);
        if (const uint32_t mef = vdg::MEFDuMEFGEP(g.MEFGEP); mef != 0)
            AjouterRelationClasseMEF(classe, mef);
    }
}

// ---- Durations of the subject-MEF relations -----------------------------------------------------

void AjusterDureesEtablissement(double candidat, double& classe, double& dedoublee)
{
    // Shares a measured duration between the whole-class part and the split part so that their sum
    // equals it. A sum already within half a minute is left as it is.
    if (vdg::MemeDuree(candidat, classe + dedoublee))
        return;
    // This case comes first: with no whole-class part, the split part takes the full duration.
    // Otherwise a class of 0 and a split of 2 against 3 would create a class part of 1 instead of
    // a split of 3.
    if (dedoublee > 0 && classe == 0)
        dedoublee = candidat;
    else if (candidat > classe + dedoublee)
        classe = candidat - dedoublee;
    else if (candidat >= classe)
        dedoublee = candidat - classe;
    else {
        dedoublee = 0;
        classe = candidat;
    }
}

void AjusterDureesMatiereMEF(TConstructionGEP& run)
{
    const uint32_t etablissement = EtablissementCourant();
    for (const uint32_t r : cadre::NumerosDansIndex(TableRelationMatiereMEF, 0)) {
        const TRelationMatiereMEF rel = CopieGEP<TRelationMatiereMEF>(TableRelationMatiereMEF, r);
        // The imported list holds GEP numbers, so the base's MEF is translated back through its
        // link; a MEF that is missing gives 0.
        const uint32_t mefGEP = cadre::SurArticle(TableMEF, rel.MEF, 0u, [](void* h) { return uint32_t{static_cast<TMEF*>(h)->MEFGEP}; });
        if (vdg::ModeEleves() && !vdg::Importe(run, mefGEP))
            continue;
        const uint32_t matiereGEP = MatiereGEPAssociee(rel.Matiere, etablissement);
        if (matiereGEP == 0)
            continue;
        const double minimum = rel.DureeMinimum, maximum = rel.DureeMaximum;
        // The small margin keeps durations equal to a bound inside the range despite rounding in
        // floating point.
        auto dedans = [&](double v) { return v >= minimum - 1e-9 && v <= maximum + 1e-9; };
        bool trouve = false;
        double candidat = 0;
        // Goes from the MEF to its classes, from each class to its GEP division, and from there to
        // the services of the same subject and election modality. The class relations must
        // therefore be in place before.
        PourChaqueClasseDeMEF(rel.MEF, [&] {
            const uint32_t division = DivisionGEPClasseCourante();
            if (division == 0)
                return false;
            PourChaqueServiceGEPDeMatiereEtDivision(matiereGEP, rel.ModaliteDElection, division, [&] {
                const TServiceGEP* s = cadre::Article<TServiceGEP>(TableServiceGEP);
                // A service with no taught duration is not evidence, even if its group duration is
                // set.
                if (s->DureeEnseignee == 0)
                    return false;
                const double v = DureeDemiHeuresGEP(s->DureeEnseignementGroupe);
                // The first service is taken as it is. With a range of 2 to 4 and a split of 1,
                // services of 5, 2.5, 3 and 3.5 lead to 5, then 2.5 because it is in range, then 3
                // because it equals 2 + 1; 3.5 changes nothing.
                if (!trouve || vdg::MemeDuree(v, minimum + rel.DureeDedoublee) ||
                    (!vdg::MemeDuree(minimum, maximum) && dedans(v) && !dedans(candidat)))
                    candidat = v;
                trouve = true;
                return false;
            });
            return false;
        });
        if (!trouve)
            continue;
        double classe = rel.DureeClasseEtablissement, dedoublee = rel.DureeDedoubleeEtablissement;
        AjusterDureesEtablissement(candidat, classe, dedoublee);
        // A relation whose two parts would stay the same is not written again.
        if (vdg::MemeDuree(classe, rel.DureeClasseEtablissement) && vdg::MemeDuree(dedoublee, rel.DureeDedoubleeEtablissement))
            continue;
        // The relation is searched again so that the two updates act on it, after the walks above.
        if (!cadre::Chercher(TableRelationMatiereMEF, r))
            continue;
        ModifierDureeClasseEtablissementRelationCourante(classe);
        ModifierDureeDedoubleeEtablissementRelationCourante(dedoublee);
    }
}

// ---- Rooms ------------------------------------------------------------------------------------

void CreerSallesDepuisGEP(TConstructionGEP& run)
{
    for (const uint32_t g : cadre::NumerosDansIndex(TableSalleGEP, 0)) {
        const TSalleGEP s = CopieGEP<TSalleGEP>(TableSalleGEP, g);
        std::vector<std::string> nom = vdg::Caracteres(PremiersCaracteres(VOK_TEXTE_DE(s, TSalleGEP, Nom), 15));
        // Names of 14 or 15 characters are both brought to 14, and the number then ends at place
        // 13, so the last character is kept. A shorter name has its own last characters
        // overwritten: "SALLE" becomes "SALL2".
        if (nom.size() >= 14)
            nom.resize(14);
        const size_t place = nom.size() <= 13 ? nom.size() : 13;
        std::string candidat = vdg::Joindre(nom);
        // A room whose name is empty or blank is skipped without a warning.
        if (candidat.find_first_not_of(' ') == std::string::npos)
            continue;
        bool creee = false;
        // The first try is the plain name, so the first renamed room bears the number 2.
        for (uint32_t k = 1; k < vdg::EssaisRenommage; ++k) {
            if (k > 1)
                candidat = vdg::NumeroDansNom(nom, place, k);
            if (ChercherSalleDeNom(candidat))
                continue;
            // Creation is tried once, on the first free name. A refusal ends the search and leads
            // to the warning below, as does running out of numbers.
            creee = CreerSalle(candidat);
            break;
        }
        if (!creee) {
            vdg::Avertir(run, TraduireCleFormat("VokDeGepSalleNonCreee_S", {vdg::Joindre(nom)}));
            continue;
        }
        const uint32_t salle = CourantGEP(TableSalle);
        // The GEP link is written while the new room is still current, before its display is set.
        ModifierSalleGEPSalleCourante(g);
        ExtraireRessource(GenreRessource::Salle, salle, true);
        if (cadre::Chercher(TableSalleGEP, g))
            ModifierTraiteSalleGEPCourant(true);
    }
}

// ---- Courses from services --------------------------------------------------------------------

namespace vok_de_gep {

// The classes of a service: its division's, or those of the divisions of its group (the whole division
// for a part), each once.
std::vector<uint32_t> ClassesDuService(const TConstructionGEP& run, const TServiceGEP& s)
{
    std::vector<uint32_t> divisions;
    // The same field holds a division number when the type is 0 and a group number otherwise;
    // reading it the wrong way would pick unrelated classes.
    if (s.TypeGroupe == 0) {
        divisions.push_back(uint32_t{s.GroupeOuDivision});
    } else {
        divisions = DivisionsGEPEntieresDeGroupeGEP(s.GroupeOuDivision);
    }
    std::vector<uint32_t> classes;
    // Divisions that produced no class are left out, so the result can be empty.
    for (const uint32_t d : divisions)
        if (const auto c = run.CorrespondanceDivisionClasse.find(d); c != run.CorrespondanceDivisionClasse.end())
            classes.push_back(c->second);
    return classes;
}

} // namespace vok_de_gep

void CreerCoursDepuisServicesGEP(TConstructionGEP& run)
{
    const uint32_t ponderation = PonderationParDefaut();
    const uint32_t placesSemaine = uint32_t(std::max(InfosBase().NombrePlacesParSemaine, 1));
    // A day without places gives 0, and the loop that cuts a service into courses then stops at
    // once.
    const uint32_t longueurMax = uint32_t(std::max(InfosBase().NombrePlacesParJour, 0));
    // A grid without a time step counts a place as its hour, and a grid without an hour as 60 minutes.
    const int64_t minutesHeure = InfosBase().DureeHeure > 0 ? std::max<int64_t>(std::llround(InfosBase().DureeHeure * 24 * 60), 1) : 60;
    // Durations are stored as fractions of a day, so 1/24 gives 60 minutes. The floor of one
    // minute matters because this value is a divisor below.
    const int64_t minutesPlace =
        InfosBase().DureePlace > 0 ? std::max<int64_t>(std::llround(InfosBase().DureePlace * 24 * 60), 1) : minutesHeure;
    const uint32_t calendrier = CalendrierDuRang(1);
    // Courses cover the weeks of the first calendar when there is one, and otherwise all the weeks
    // of the year setting.
    const vdg::S semaines =
        calendrier != 0 ? DomaineSemainesCalendrier(InfosBase().SemainesAnnee, calendrier) : InfosBase().SemainesAnnee;
    for (const uint32_t service : cadre::NumerosDansIndex(TableServiceGEP, 0)) {
        const TServiceGEP s = CopieGEP<TServiceGEP>(TableServiceGEP, service);
        if (s.Etablissement != EtablissementCourant())
            continue;
        const std::string matricule = VOK_TEXTE_DE(s, TServiceGEP, Matricule);
        // GEP counts half-hours of the grid's hour, a course places of its time step. The count comes from the
        // file: negative, more than the week holds, or no whole number of places, is refused, capped or cut.
        const int64_t demiHeures = std::min<int64_t>(s.DureeEnseignee, int64_t{placesSemaine} * 2 * minutesPlace);
        // With an hour of 60 minutes and places of 30, 3 half-hours give 3 * 60 / 60 = 3 places.
        // With places of 60 they give 180 / 120 = 1, and the remainder triggers the warning. The
        // cap just above keeps the product small whatever the file contains.
        int64_t reste = demiHeures > 0 ? demiHeures * minutesHeure / (2 * minutesPlace) : 0;
        if (s.DureeEnseignee < 0 || reste > int64_t{placesSemaine} ||
            (demiHeures > 0 && demiHeures * minutesHeure % (2 * minutesPlace) != 0))
            vdg::Avertir(run, TraduireCleFormat("VokDeGepDureeServiceCorrigee_SD", {matricule, int64_t{s.DureeEnseignee}}));
        reste = std::clamp<int64_t>(reste, 0, int64_t{placesSemaine});
        // A service whose subject was not carried over still produces courses, under the subject
        // without name.
        uint32_t matiere = MatiereDeMatiereGEP(s.MatiereGEP);
        if (matiere == 0)
            matiere = MatiereSansNom();
        const uint32_t modalite = ChercherModaliteDeModaliteGEP(s.ModaliteGEP) ? CourantGEP(TableModalite)
                                                                              : ModaliteParDefaut();
        // Zero means that no teacher is attached, either because the service names none or because
        // the teacher was not imported.
        const uint32_t professeur = s.ProfesseurGEP != 0 && ChercherRelationDuProfesseurGEP(s.ProfesseurGEP)
                                        ? ProfesseurDuProfesseurGEP(s.ProfesseurGEP)
                                        : 0;
        const std::string nomGroupe =
            s.TypeGroupe != 0 && NombreDivisionsGEPDeGroupeGEP(s.GroupeOuDivision) != 0 ? NomGroupeGEP(s.GroupeOuDivision)
                                                                                     : std::string();
        while (reste > 0) {
            // A course is at most one day long: 10 places with 8 a day make one course of 8 and
            // one of 2.
            const uint32_t n = std::min<uint32_t>(uint32_t(reste), longueurMax);
            if (n == 0)
                break;
            const uint32_t cours = CreerCoursImporte(matiere, ponderation, n, calendrier, semaines, [&](TCours& c) {
                c.Modalite = modalite;
                c.ModaliteDElection = s.ModaliteDElection;
            });
            // A refused course ends the cutting of this service, but the service is still marked
            // as treated below.
            if (cours == 0)
                break;
            uint32_t comptes = 0;
            if (professeur != 0 && AjouterRessourceAuCours(cours, professeur, GenreRessource::Professeur, semaines)) {
                ++comptes;
                // The name goes on the relation that was just made between course and teacher, so
                // nothing may come between the two calls.
                if (!nomGroupe.empty())
                    ModifierNomGroupeRelation(RelationCourante(), nomGroupe);
            }
            // A division without class counts nothing: a course left without any resource goes.
            for (const uint32_t classe : vdg::ClassesDuService(run, s))
                if (AjouterRessourceAuCours(cours, classe, GenreRessource::Classe, semaines))
                    ++comptes;
            // Attaching resources can move the current course, so it is searched again before the
            // calls that act on it.
            ChercherCours(cours);
            if (comptes != 0) {
                CreerRelationCoursServiceGEP(cours, service);
                ChercherCours(cours);
                if (professeur != 0 && s.TypeGroupe != 0)
                    FixerModeRepartitionCoursCourant(1);
                ExtraireCoursCourant(true);
            } else {
                SupprimerCours(cours);
            }
            // The places are used up even when the course was deleted; otherwise a service without
            // resources would loop forever.
            reste -= int64_t{n};
        }
        if (cadre::Chercher(TableServiceGEP, service))
            ModifierServiceGEPTraite(true);
    }
}

void RecalculerCoursConstruits()
{
    // The display flag of every course once, not once per course made.
    CalculerCoursDansDomaine();
}

void TraduireFichiers(bool& annule, std::vector<std::string>* avertissements)
{
    // The flag is only reset: nothing in this function sets it to true. The null file name below
    // means that courses are built too.
    annule = false;
    ConstruireBaseDepuisGEP(nullptr, avertissements);
}

// ---- The whole construction ----------------------------------------------------------------------------

int32_t ConstruireBaseDepuisGEP(const std::string* fichier, std::vector<std::string>* avertissements)
{
    TConstructionGEP run;
    // The number of weeks comes first because the alternations are capped by it.
    ReporterConstantesGEP(&run.Avertissements);
    CreerMatieresDepuisGEP(run);
    CreerAlternancesDepuisGEP(run);
    CreerModalitesDepuisGEP(run);
    // Disciplines come before teachers, who refer to them, and teachers before classes, which need
    // their main teacher.
    CreerDisciplinesDepuisGEP(run);
    CreerProfesseursDepuisGEP(run);
    CreerClassesDepuisGEP(run);
    if (ModeImportGEP == ModeGEP::SecondeBase)
        run.MEFGEPImportes.clear();
    CreerMEFDepuisGEP(run);
    CreerRelationsMatiereMEFDepuisGEP(run);
    CreerRelationsClasseMEFDepuisGEP(run);
    CreerSallesDepuisGEP(run);
    // The subjects' disciplines again (a second base: the created ones only).
    auto recaler = [] {
        // A discipline number that no longer has a record is replaced by the discipline without
        // name; an existing one is set again to the same value.
        if (TMatiere* m = cadre::Article<TMatiere>(TableMatiere))
            ModifierDisciplineMatiereCourante(DisciplineExiste(m->Discipline) ? m->Discipline : DisciplineSansNom());
    };
    if (ModeImportGEP == ModeGEP::SecondeBase) {
        for (const uint32_t m : run.MatieresCreees)
            if (cadre::Chercher(TableMatiere, m))
                recaler();
    } else {
        ParcourirMatieres(0, [&] {
            recaler();
            return 0;
        });
    }
    // Needs the relations of MEF with subjects and with classes, and the classes' links to their
    // divisions, so it cannot move up.
    AjusterDureesMatiereMEF(run);
    // Courses are left out only when a file name is given and is empty; a null pointer builds
    // them.
    if (!fichier || !fichier->empty())
        CreerCoursDepuisServicesGEP(run);
    // What the displays and lists need once every record is made: the subject list shows the subjects made (a new
    // base: all of them), as the other lists show their resources.
    if (ModeImportGEP == ModeGEP::SecondeBase) {
        for (const uint32_t m : run.MatieresCreees)
            FixerExtractionMatiere(m, true);
    } else {
        FixerExtractionToutesMatieres(true);
    }
    MarquerToutesLesRessourcesAMettreAJour();
    // Runs after the last course is made, so that one pass covers them all.
    RecalculerCoursConstruits();
    run.MEFGEPImportes.clear();
    MarquerBaseModifiee();
    TrierListeProfesseurs(0, true, false);
    TrierListeClasses(0, true, false);
    CompleterRelationsClasseMatiere();
    // The warnings are added after those the caller already holds. The result is always 0, so they
    // are the only account of what was adjusted or left out.
    if (avertissements)
        avertissements->insert(avertissements->end(), run.Avertissements.begin(), run.Avertissements.end());
    return 0;
}

#undef VOK_TEXTE_DE

/*
 * Turns the lines of a column file into subjects, rooms, classes, teachers, students and MEF with
 * their subject assignments. For each kind, `DeclarerChamps` names the columns with their widths,
 * bounds and defaults, `ImporterLigneReelle` applies one line to the tables by reading those
 * columns back under the same names, and `Terminer` does the closing work such as sorting. The
 * tables are changed through a current record shared by the lookups, so code that resolves a name
 * in between keeps the record's number and rereads it before the next change. References are
 * handled as record numbers, with 0 for none.
 */
#include "exchange/colonnes/ImportsRessources.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cmath>
#include <cstring>
#include <limits>

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/colonnes/ChampsImport.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/tables/WinRelationMatiereMEF.h"
#include "framework/codes/DataChange.h"
#include "lists/ElevesEtLiens.h"
#include "lists/GestionEleves.h"
#include "lists/WinTri.h"
#include "model/records/Classes.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/InfosProfesseurs.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "model/records/ResponsablesEleves.h"
#include "model/records/Salles.h"
#include "model/records/WinAffRessource.h"
#include "model/records/Statuts.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"
#include "model/records/WinMatiere.h"
#include "settings/InfosBase.h"

// ---- subjects

template <>
void TImportEnColonnesMatiere::DeclarerChamps()
{
    // The translated name does double duty: it is also the key under which `ImporterLigneReelle`
    // counts each created subject, so the two must use the same member.
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportMatiere");
    AjouterChampTexte("CODE", false, "", true, 6, TraduireCle("WinConstCodeC"));
    AjouterChampTexte("LIBELLE", true, "", true, 30, TraduireCle("WinConstLibelleC"));
}

template <>
void TImportEnColonnesMatiere::ImporterLigneReelle(int32_t, TCorrespondanceImport&)
{
    // An existing subject refuses the creation: the line then changes nothing.
    if (!CreerMatiere(TexteDe("CODE"), TexteDe("LIBELLE")))
        return;
    // Acts on the current record, which the successful `CreerMatiere` has left on the new subject;
    // a call that moves to another subject must not come in between.
    ExtraireMatiereCourante(true);
    CompterCreation(EntitePrincipale);
}

// Sorting waits for the end of the run, so its cost is paid once and not for each created subject.
template <>
void TImportEnColonnesMatiere::Terminer() { TrierListeMatieres(0, true, true); }

// ---- rooms

template <>
void TImportEnColonnesSalle::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportSalle");
    // The unnamed room serves as a model for new rooms: its number of occurrences becomes the
    // default of the NOMBRE column. When the base has no such room (0), the default is 1.
    const uint32_t modele = SalleSansNom();
    const int32_t nombre = modele != 0 ? static_cast<int32_t>(NombreDOccurencesSalle(modele)) : 1;
    AjouterChampTexte("NOM", true, "", true, 15, TraduireCle("WinImportExportNomSalle"));
    AjouterChampEntier("CAPACITE", false, 999, 0, 0, TraduireCle("WinImportExportCapacite"));
    // 99 and 0 are the bounds and `nombre` the default. The lower bound lets a 0 through, which
    // `ImporterLigneReelle` then raises to 1.
    AjouterChampEntier("NOMBRE", false, 99, 0, nombre, TraduireCle("WinConstNombre"));
    AjouterChampTexte("INFOS", false, "", true, 40, TraduireCle("WinConstInfos"));
}

// Creates a room and fills it from the line. A refused creation ends the line before anything is
// counted or written, so a room that could not be created leaves no trace in the totals.
template <>
void TImportEnColonnesSalle::ImporterLigneReelle(int32_t, TCorrespondanceImport&)
{
    if (!CreerSalle(TexteDe("NOM")))
        return;
    CompterCreation(EntitePrincipale);
    // This call and the three after it work on the room just created without rereading it, which
    // holds because none of them looks up a record by name.
    FixerEstExtraiteSalleCourante(true);
    ModifierCapaciteSalleCourante(Entier("CAPACITE"));
    // A room stands for at least one occurrence: 0 in the column gives 1, while 3 stays 3. Taking
    // the maximum before the cast also keeps a negative number from turning into a huge unsigned
    // one.
    ModifierNombreDOccurencesSalleCourante(static_cast<uint32_t>(std::max(Entier("NOMBRE"), 1)));
    ModifierInfosSalleCourante(TexteDe("INFOS"));
}

template <>
void TImportEnColonnesSalle::Terminer() { TrierListeSalles(0, true, true); }

// ---- classes

template <>
void TImportEnColonnesClasse::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportClasse");
    // The option is added only when it is missing, so a separator that has already been chosen
    // survives a new declaration of the columns.
    if (!Options.Existe("SEPARATEURRESSOURCE"))
        Options.Ajouter("SEPARATEURRESSOURCE", ValeurChaine("+"));
    // The name column takes a class or a part of a class, and one structure per line.
    // `ImporterLigneReelle` relies on that when it reads structure 0 and looks no further.
    auto nom = std::make_unique<TChampStructures>("NOM", TraduireCle("WinImportExportNomClasse"), "", true);
    nom->VideAutorise = false;
    nom->UneSeule = true;
    nom->FormesAcceptees = FormesStructures::Classes | FormesStructures::Parties;
    AjouterChampDe(std::move(nom));
    AjouterChampEntier("EFFECTIF", false, 999, 0, 0, TraduireCle("WinConstEffectif"));
    AjouterChampNiveau("NIVEAU", false, TraduireCle("WinImportExportNiveau"));
    const std::string prof = TraduireCle("WinImportExportProfPrincipal");
    // One column holds up to two head teachers, each with its own width of 49. The '+' given here
    // is a starting value which `Commencer` replaces with the option's separator.
    AjouterChampMultiple("PROFPRINC", prof, false, {49, 49}, {prof + " 1", prof + " 2"}, '+',
                         TraduireCle("WinImportExportProfPrincipalC"));
}

// The separator is read when the run starts and not when the columns are declared, so a change
// made to the option in the meantime takes effect.
template <>
void TImportEnColonnesClasse::Commencer()
{
    const std::string separateur = Options.LireChaine("SEPARATEURRESSOURCE", "+");
    // Just the first character of the option counts: "; " separates on ';'. An empty option leaves
    // the separator declared with the column, and the cast gives null, hence no change, if the
    // field is absent or of another type.
    if (auto* champ = dynamic_cast<TChampStdStringMulti*>(ChampParNom("PROFPRINC")); champ && !separateur.empty())
        champ->Separateur = separateur.front();
}

// A line either completes a class with a part or creates a class with its headcount, level and
// head teachers. The type of the structure read from NOM decides which.
template <>
void TImportEnColonnesClasse::ImporterLigneReelle(int32_t, TCorrespondanceImport&)
{
    const auto* nom = dynamic_cast<const TChampStructures*>(ChampParNom("NOM"));
    // Without a parsed structure there is nothing to name the class by, and `Structure(0)` below
    // needs at least one entry.
    if (nom == nullptr || nom->NombreStructures() == 0)
        return;
    const TStructure& s = *nom->Structure(0);
    // A part is resolved from the outside in: its class, then the partition within that class,
    // then the part within both. A 0 at one stage stops the descent, since the next stage needs
    // that number. The other columns describe a whole class, so this branch returns without
    // reading them.
    if (const auto* partie = dynamic_cast<const TPartieStructure*>(&s)) {
        const uint32_t classe = ResoudreClasse(partie->Classe, 0, true);
        if (classe == 0)
            return;
        const uint32_t partition = ResoudrePartition(partie->Partition, classe, 0);
        if (partition != 0)
            ResoudrePartie(partie->Nom, classe, partition, 0);
        return;
    }
    // An existing class is not touched.
    if (!CreerClasse(PremiersCaracteres(s.Nom, 16)))
        return;
    // The number is taken at once, while the new class is still the current record; every later
    // step finds the class again through it.
    const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
    DonnerPremierCalendrier(classe);
    ExtraireRessource(2, classe, true);
    CompterCreation(EntitePrincipale);
    // Makes the new class current again. It precedes each modifier below, because the calls in
    // between may leave the table on another record or an older image of this one.
    const auto relire = [classe] { XiLireArticle(cadre::Handle(TableClasse), classe); };
    relire();
    ModifierEffectifClasseCourante(Entier("EFFECTIF"));
    // An empty column leaves the level the class was created with, and a value of 0 or less is
    // refused before the cast, which would make a level number of it.
    if (const int32_t niveau = Enumere("NIVEAU"); niveau > 0 && EstRenseigne("NIVEAU")) {
        relire();
        ModifierNiveauClasseCourante(static_cast<uint32_t>(niveau), false);
    }
    if (EstRenseigne("PROFPRINC")) {
        relire();
        // `c` points into the table's buffer and is no copy: after the first teacher lookup the
        // class has to be reread before `ProfPrincipal2` can be taken from it.
        const TClasse* c = cadre::Article<TClasse>(TableClasse);
        const uint32_t p1 = ResoudreProfesseur(SousValeur("PROFPRINC", 0), c->ProfPrincipal, true);
        relire();
        const uint32_t p2 = ResoudreProfesseur(SousValeur("PROFPRINC", 1), c->ProfPrincipal2, true);
        relire();
        // Both numbers are known before either is written, so no teacher lookup falls between a
        // reread and its modifier.
        ModifierProfPrincipalClasseCourante(p1);
        relire();
        ModifierProfPrincipal2ClasseCourante(p2);
    }
}

template <>
void TImportEnColonnesClasse::Terminer() { TrierListeClasses(0, true, true); }

// ---- teachers

namespace imports_ressources {

// The computed members change with every refresh: they are no modification of the record.
TProfesseur SansCalcules(TProfesseur p)
{
    // `p` is a copy, so the table's own record keeps its values. Both images of a comparison must
    // pass through here: a member zeroed on one side alone would look like a change.
    p.OccupationPonderee = p.AHE = p.Decharge = p.DureeRestante = 0;
    p.EstExtrait = 0;
    p.DemiJourneesAbsence = 0;
    return p;
}

// The comparison is byte by byte over whole records, so a difference in any member counts,
// whatever its type. Both pointers must give access to at least `n` bytes.
bool MemesOctets(const void* a, const void* b, size_t n)
{
    return std::memcmp(a, b, n) == 0;
}

// The columns a line writes into the teacher's record as it reads them, in this order: a new teacher takes
// every one, an existing teacher those its line fills (SMS: whose column is mapped).
struct TModificationProfesseur {
    // The name serves twice: to test whether the line gives the column, and as the argument
    // `Modifier` reads its value with.
    const char* Champ;
    // A plain function pointer, so the lambdas of the table below cannot capture anything; all
    // they need comes through the two arguments.
    void (*Modifier)(const TImportationEnColonnes& import, const char* champ);
    // Set for a yes/no column, where an empty cell can be an answer too. With it an existing
    // teacher takes the value as soon as the column is mapped, and without it only when the cell
    // is filled.
    bool SiAssocie = false;
};
using Import = const TImportationEnColonnes&;
// The entries write straight into the current teacher and look up no reference, which is why the
// loops in `ImporterLigneReelle` can run through the table without rereading the record. A column
// that has to be resolved to a record number does not belong here.
const TModificationProfesseur ModificationsProfesseur[] = {
    {"EMAIL", [](Import i, const char* c) { ModifierEMailProfesseurCourant(i.TexteDe(c)); }},
    {"SMS", [](Import i, const char* c) { ModifierAccepteSMSProfesseurCourant(i.Booleen(c)); }, true},
    {"DATEENTREEECHELON", [](Import i, const char* c) { ModifierDateEntreeEchelonProfesseurCourant(i.DateDe(c)); }},
    {"DIPLOME", [](Import i, const char* c) { ModifierDiplomeProfesseurCourant(i.TexteDe(c)); }},
    {"NOTEINSP", [](Import i, const char* c) { ModifierNoteInspectionProfesseurCourant(i.Entier(c)); }},
    {"DATENAIS", [](Import i, const char* c) { ModifierDateNaissanceProfesseurCourant(i.DateDe(c)); }},
    {"LIEUNAI", [](Import i, const char* c) { ModifierLieuNaissanceProfesseurCourant(i.TexteDe(c)); }},
    {"NINSEE", [](Import i, const char* c) { ModifierNumeroInseeProfesseurCourant(i.TexteDe(c)); }},
};

} // namespace imports_ressources
namespace imr = imports_ressources;

// The columns feed two records: the teacher itself and its information record, which
// `MettreAJourFiche` fills. The names declared here are the ones those functions read, so a
// renamed column must be renamed there as well.
template <>
void TImportEnColonnesProfesseur::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportProfesseur");
    // The unnamed teacher is the model for the SMS default. If it is missing or cannot be read,
    // `defaut` stays zeroed and the default is no.
    const uint32_t modele = ProfesseurSansNom();
    TProfesseur defaut{};
    if (modele != 0 && XiLireArticle(cadre::Handle(TableProfesseur), modele))
        defaut = *cadre::Article<TProfesseur>(TableProfesseur);
    // Drops the time of day: 45000.6 becomes 45000. The result is the upper bound of the date
    // columns, and minus infinity the lower one, so old dates are not limited.
    const double aujourdhui = std::floor(Now());
    const std::string fiche = TraduireCle("WinImportationEnColonnesDataMenuVS");
    // Gives the column the description under which the information columns are gathered, and
    // accepts any of the field types because it works on their base.
    const auto surFiche = [&](TChampImportExport* champ) { champ->FixerDescription({fiche}); };
    // The column's name, width and label vary, the rest is fixed. Without a title key the title is
    // left as an empty text and no translation is asked for.
    const auto texte = [&](const char* nom, int32_t largeur, const char* libelle, const char* titre = nullptr) {
        return AjouterChampTexte(nom, false, "", true, largeur, TraduireCle(libelle),
                                 titre != nullptr ? TraduireCle(titre) : std::string());
    };
    const auto date = [&](const char* nom, const char* libelle, const char* titre) {
        return AjouterChampDate(nom, false, 0, -std::numeric_limits<double>::infinity(), aujourdhui,
                                TraduireCle(libelle), titre != nullptr ? TraduireCle(titre) : std::string());
    };
    const auto deux = [](const char* a, const char* b) { return TraduireCle(a) + " " + TraduireCle(b); };

    AjouterChampCivilite("CIVILITE", false, TraduireCle("WinConstCivilite"), TraduireCle("WinConstCiviliteC"));
    AjouterChampTexte("NOM", true, "", true, 30, TraduireCle("WinImportExportNomProf"));
    texte("PRENOM", 16, "WinConstPrenomC");
    // Durations are fractions of a day: the bound 99.0 / 24 is 99 hours, or 4.125 days. The
    // decimal point matters, since 99 / 24 in whole numbers would be 4 days, or 96 hours. The
    // default comes from the base's settings.
    const TypeDuree apport = AffecterDuree(InfosBase().QuotiteParDefaut);
    AjouterChampDuree("APPORT", false, apport, AffecterDuree(0), AffecterDuree(99.0 / 24), TypeDuree{},
                      TraduireCle("WinConstApportC"));
    // The two names given here must agree with the call of `LireDiscipline` in
    // `ImporterLigneReelle`, which reads the group DISC and its label member DISCLIB.
    AjouterChampsDiscipline(' ', true, "DISCLIB", "DISC");
    texte("STATUT", 50, "WinImportExportStatutC");
    texte("ABREV", 5, "WinImportExportAbreviation", "WinImportExportAbreviationC");
    texte("EMAIL", 60, "WinImportExportEMail");
    AjouterChampBooleen("SMS", false, defaut.AccepteSMS != 0, TraduireCle("WinImportExportAccepteSMSC"));
    texte("NOMJEUNEFILLE", 30, "WinImportExportNomJeuneFilleC");
    for (int i = 1; i <= 4; ++i) {
        const std::string nom = "ADRESSE" + std::to_string(i);
        AjouterChampTexte(nom, false, "", true, 32, TraduireCle("WinImportExportAdresse" + std::to_string(i) + "C"));
    }
    texte("CODEPOSTAL", 5, "WinImportExportCodePostal");
    texte("VILLE", 30, "WinImportExportVilleC");
    texte("PAYS", 30, "WinImportExportPaysC");
    AjouterChampTelephone("TEL1", false, true, 20, TraduireCle("WinImportExportTel1L"),
                          TraduireCle("WinImportExportTel1C"));
    AjouterChampTelephone("TEL2", false, true, 20, TraduireCle("WinImportExportTel2L"),
                          TraduireCle("WinImportExportTel2C"));
    date("DATENAIS", "WinImportExportDateNaisEleveL", "WinImportExportDateNaisEleveC");
    // The column keeps the name the exchanged files have always given it.
    texte("LIEUNAI", 30, "WinImportExportLieuNaisEleveL", "WinImportExportLieuNaisEleveC");
    texte("NINSEE", 13, "WinImportExportNumeroINSEEL", "WinImportExportNumeroINSEEC");
    // The recruitment discipline can come in two ways: code and label together in this column,
    // split at the space, or in the two separate columns below. `LireDiscipline` merges them.
    surFiche(AjouterChampMultiple(
        "DISCRECRUTCL", deux("WinImportationEnColonnesDataDisciplineCodeLibelle", "WinImportationEnColonnesDataRecrutement"),
        false, {8, 15}, {TraduireCle("WinConstCodeC"), TraduireCle("WinConstLibelleC")}, ' ',
        deux("WinImportationEnColonnesDataDisciplineCodeLibelleC", "WinImportationEnColonnesDataRecrutementC")));
    surFiche(AjouterChampTexte(
        "DISCRECRUTCODE", true, "", true, 8,
        deux("WinImportationEnColonnesDataDisciplineCode", "WinImportationEnColonnesDataRecrutement"),
        deux("WinImportationEnColonnesDataDisciplineCodeC", "WinImportationEnColonnesDataRecrutementC")));
    surFiche(AjouterChampTexte(
        "DISCRECRUTLIBELLE", false, "", true, 15,
        deux("WinImportationEnColonnesDataDisciplineLibelle", "WinImportationEnColonnesDataRecrutement"),
        deux("WinImportationEnColonnesDataDisciplineLibelleC", "WinImportationEnColonnesDataRecrutementC")));
    // Groups columns that are already declared, so it has to follow them. The members are then
    // read under a name composed of the group and the member, as `LireDiscipline` does.
    AjouterEnsemble("DISCRECRUT", deux("WinConstDiscipline", "WinImportationEnColonnesDataRecrutement"),
                    {"DISCRECRUTCODE", "DISCRECRUTLIBELLE"}, true);
    surFiche(date("DATEAFFEC", "WinImportExportDateAffectationL", "WinImportExportDateAffectationC"));
    surFiche(texte("MODAFFEC", 25, "WinImportExportModaliteAffectationL", "WinImportExportModaliteAffectationC"));
    surFiche(texte("MODSERV", 25, "WinImportExportModaliteServiceL", "WinImportExportModaliteServiceC"));
    surFiche(date("DATEINSP", "WinImportExportDateInspectionL", "WinImportExportDateInspectionC"));
    surFiche(AjouterChampEntier("NOTEINSP", false, 99, 0, 0, TraduireCle("WinImportExportNoteInspectionL"),
                                TraduireCle("WinImportExportNoteInspectionC")));
    surFiche(texte("GRADE", 25, "WinImportExportGrade"));
    surFiche(date("DATEGRADE", "WinImportExportDateGradeL", "WinImportExportDateGradeC"));
    surFiche(AjouterChampEntier("ECHELON", false, 11, 0, 0, TraduireCle("WinImportExportEchelonGradeC")));
    surFiche(date("DATEENTREEECHELON", "WinImportExportDateEntreeEchelon", nullptr));
    surFiche(texte("DIPLOME", 60, "WinImportExportProfesseurDiplome"));
    surFiche(texte("FONCTION", 25, "WinImportExportProfesseurFonctionL", "WinImportExportProfesseurFonctionC"));
    auto support = std::make_unique<TChampEnumString>("SUPPORT", TraduireCle("WinImportExportProfesseurSupportL"), "",
                                                      false);
    support->VideAutorise = true;
    // The texts get ranks 1 to 6 in this order, so "Principal" is 1, "P" is 2 and "G" is 6. The
    // ranks just tell the accepted texts apart: `MettreAJourFiche` decides from the text itself.
    int32_t rang = 0;
    for (const char* valeur : {"Principal", "P", "Secondaire", "S", "Gelé", "G"})
        support->AjouterValeur(valeur, ++rang);
    support->ValeurParDefaut = "Gelé";
    surFiche(AjouterChampDe(std::move(support)));
    surFiche(texte("NATURESUPPORT", 25, "WinImportExportProfesseurNatureSupportL",
                   "WinImportExportProfesseurNatureSupportC"));
}

namespace imports_ressources {

// The field is mapped to a column of the file.
bool Associe(const TImportationEnColonnes& imp, const std::string& champ, TCorrespondanceImport& correspondance)
{
    // Looks at the mapping and not at the cell: a mapped column counts even when the line leaves
    // it empty. A field that was not declared counts as not mapped.
    const TChampImportExport* c = imp.ChampParNom(champ);
    return c != nullptr && c->EstAssocie(correspondance, nullptr, nullptr);
}

// The code and label of a discipline from the pair column overridden by the group's members.
void LireDiscipline(const TImportationEnColonnes& imp, const char* paire, const char* groupe, const char* code,
                    const char* libelle, std::string& c, std::string& l)
{
    // The separate columns win one by one over the pair. With "A" and "B" in the pair and just a
    // code "C" in the group, the result is code "C" and label "B". When both stay empty, the line
    // gives no discipline, and callers updating a record then leave its discipline alone.
    c = imp.SousValeur(paire, 0);
    l = imp.SousValeur(paire, 1);
    if (const std::string v = imp.TexteDe(imp.NomCompose({groupe, code})); !v.empty())
        c = v;
    if (const std::string v = imp.TexteDe(imp.NomCompose({groupe, libelle})); !v.empty())
        l = v;
}

// Writes the information columns the line fills; empty ones keep what the record holds. The record
// is created when the teacher has none, and if that fails too the function returns with nothing
// written.
void MettreAJourFiche(TImportationEnColonnes& imp, uint32_t professeur, TCorrespondanceImport&)
{
    if (!ChercherInfosProfesseurDeProfesseur(professeur) && !CreerInfosProfesseur(professeur))
        return;
    void* hi = cadre::Handle(TableInfosProfesseur);
    const uint32_t fiche = XiNumeroCourant(hi);
    // A copy of the record as found. Its references are handed to the resolvers as the present
    // values, and stay available whatever the lookups do to the table's buffer.
    const TInfosProfesseur f = *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
    const auto relire = [hi, fiche] { XiLireArticle(hi, fiche); };
    // Carries a text column to its modifier. The record is reread first because the modifiers take
    // no number and act on whichever record is current.
    const auto siTexte = [&](const char* champ, bool (*modifier)(std::string_view)) {
        if (imp.EstRenseigne(champ)) {
            relire();
            modifier(imp.TexteDe(champ));
        }
    };
    // The resolver is passed as a pointer to a member function, so one helper serves towns,
    // countries, grades and the other references. `courant` is the value the record had on entry.
    const auto siReference = [&](const char* champ, uint32_t (TImportationEnColonnes::*resoudre)(std::string_view, uint32_t),
                                 uint32_t courant, bool (*modifier)(uint32_t)) {
        if (!imp.EstRenseigne(champ))
            return;
        // The order is fixed: resolve, reread, write. Resolving may search or change other
        // records, so a reread made before it would guarantee nothing to the modifier.
        const uint32_t r = (imp.*resoudre)(imp.TexteDe(champ), courant);
        relire();
        modifier(r);
    };
    const auto siDate = [&](const char* champ, bool (*modifier)(double)) {
        if (imp.EstRenseigne(champ)) {
            relire();
            modifier(imp.DateDe(champ));
        }
    };
    siTexte("NOMJEUNEFILLE", ModifierNomJeuneFilleInfosProfesseur);
    siTexte("ADRESSE1", ModifierAdresse1InfosProfesseur);
    siTexte("ADRESSE2", ModifierAdresse2InfosProfesseur);
    siTexte("ADRESSE3", ModifierAdresse3InfosProfesseur);
    siTexte("ADRESSE4", ModifierAdresse4InfosProfesseur);
    siTexte("CODEPOSTAL", ModifierCodePostalInfosProfesseur);
    siReference("VILLE", &TImportationEnColonnes::ResoudreVille, f.Ville, ModifierVilleInfosProfesseur);
    siReference("PAYS", &TImportationEnColonnes::ResoudrePays, f.Pays, ModifierPaysInfosProfesseur);
    siTexte("TEL1", ModifierNumeroTel1InfosProfesseur);
    siTexte("TEL2", ModifierNumeroTel2InfosProfesseur);
    siReference("GRADE", &TImportationEnColonnes::ResoudreGrade, f.Grade, ModifierGradeInfosProfesseur);
    if (imp.EstRenseigne("ECHELON")) {
        relire();
        ModifierEchelonGradeInfosProfesseur(imp.Entier("ECHELON"));
    }
    siDate("DATEGRADE", ModifierDateGradeInfosProfesseur);
    siDate("DATEAFFEC", ModifierDateAffectationInfosProfesseur);
    siDate("DATEINSP", ModifierDateInspectionInfosProfesseur);
    std::string code;
    std::string libelle;
    // This is the recruitment discipline, held in the information record; the discipline in the
    // teacher's own record comes from other columns and is written by `ImporterLigneReelle`.
    LireDiscipline(imp, "DISCRECRUTCL", "DISCRECRUT", "DISCRECRUTCODE", "DISCRECRUTLIBELLE", code, libelle);
    if (!code.empty() || !libelle.empty()) {
        const uint32_t discipline = imp.ResoudreDiscipline(code, libelle, f.Discipline);
        relire();
        ModifierDisciplineInfosProfesseur(discipline);
    }
    siReference("MODAFFEC", &TImportationEnColonnes::ResoudreModaliteAffectation, f.ModaliteAffectation,
                ModifierModaliteAffectationInfosProfesseur);
    siReference("MODSERV", &TImportationEnColonnes::ResoudreModaliteService, f.ModaliteService,
                ModifierModaliteServiceInfosProfesseur);
    siReference("FONCTION", &TImportationEnColonnes::ResoudreFonction, f.FonctionProf,
                ModifierFonctionProfInfosProfesseur);
    // "P" or "Principal", "S" or "Secondaire" (case not counting); any other text freezes the support.
    if (imp.EstRenseigne("SUPPORT")) {
        relire();
        ModifierSupportInfosProfesseur(SupportDepuisTexte(imp.TexteDe("SUPPORT")));
    }
    siReference("NATURESUPPORT", &TImportationEnColonnes::ResoudreNatureSupport, f.NatureSupport,
                ModifierNatureSupportInfosProfesseur);
}

} // namespace imports_ressources

// The line finds its teacher by name or creates it, then updates the information record in both
// cases. A creation is counted at once; for an existing teacher, images taken before and after
// decide whether the line counts as a modification.
template <>
void TImportEnColonnesProfesseur::ImporterLigneReelle(int32_t, TCorrespondanceImport& correspondance)
{
    void* h = cadre::Handle(TableProfesseur);
    const std::string nom = TexteDe("NOM");
    const std::string prenom = TexteDe("PRENOM");
    bool existe = ChercherProfesseurParNom(nom, prenom);
    // A teacher known by name alone gains the first name the line gives.
    if (!existe && !prenom.empty())
        existe = ChercherProfesseurSansPrenom(nom);
    const auto relire = [h](uint32_t n) { XiLireArticle(h, n); };
    std::string code;
    std::string libelle;
    // Read before the two branches because both need it. They treat an empty result differently:
    // an existing teacher keeps its discipline, a new one is resolved with the unnamed discipline
    // as the present value.
    imr::LireDiscipline(*this, "DISCCL", "DISC", "DISCCODE", "DISCLIB", code, libelle);
    uint32_t professeur = 0;
    TProfesseur avant{};
    if (existe) {
        professeur = XiNumeroCourant(h);
        // The image for the final comparison has to be taken before the first modifier runs, with
        // the computed members cleared.
        avant = imr::SansCalcules(*cadre::Article<TProfesseur>(TableProfesseur));
        const TProfesseur p = avant;
        if (EstRenseigne("PRENOM"))
            ModifierPrenomProfesseurCourant(prenom);
        relire(professeur);
        if (EstRenseigne("ABREV"))
            ModifierAbreviationProfesseurCourant(TexteDe("ABREV"));
        if (EstRenseigne("CIVILITE")) {
            // The civility is resolved before the reread, as the lookup may move the current
            // record; the same order returns for the status and the discipline.
            const uint32_t civilite = ResoudreCivilite(TexteDe("CIVILITE"), p.Civilite);
            relire(professeur);
            ModifierCiviliteProfesseurCourant(civilite);
        }
        relire(professeur);
        // The test protects an existing teacher from the column's default. The creation branch
        // writes APPORT without it, so there the default from the base's settings can apply.
        if (EstRenseigne("APPORT"))
            ModifierQuotiteProfesseurCourant(DureeEnReel(DureeDe("APPORT")));
        if (EstRenseigne("STATUT")) {
            const uint32_t statut = ResoudreStatut(TexteDe("STATUT"), p.Statut);
            relire(professeur);
            ModifierStatutProfesseurCourant(statut);
        }
        relire(professeur);
        // Goes through the direct columns on one reread. DIPLOME is written when its cell is
        // filled, for instance, and SMS when its column is mapped, even with an empty cell.
        for (const imr::TModificationProfesseur& m : imr::ModificationsProfesseur)
            if (m.SiAssocie ? imr::Associe(*this, m.Champ, correspondance) : EstRenseigne(m.Champ))
                m.Modifier(*this, m.Champ);
        // Empty discipline columns keep the teacher's discipline.
        if (!code.empty() || !libelle.empty()) {
            const uint32_t discipline = ResoudreDiscipline(code, libelle, p.Discipline);
            relire(professeur);
            ModifierDisciplineProfesseurCourant(discipline);
        }
    } else {
        // The three references are resolved before the teacher is created, so no lookup comes
        // between the creation and the reading of the new record's number.
        const uint32_t civilite = ResoudreCivilite(TexteDe("CIVILITE"), 0);
        const uint32_t statut = ResoudreStatut(TexteDe("STATUT"), StatutDefinitifParDefaut());
        const uint32_t discipline = ResoudreDiscipline(code, libelle, DisciplineSansNom());
        // The cuts at 30 and 16 characters match the widths declared for NOM and PRENOM. A refusal
        // ends the line here, before the information record is touched.
        if (!CreerProfesseur(PremiersCaracteres(nom, 30), PremiersCaracteres(prenom, 16)))
            return;
        professeur = XiNumeroCourant(h);
        CompterCreation(EntitePrincipale);
        ExtraireRessource(uint8_t(TGenreRessource::Professeur), professeur, true);
        relire(professeur);
        ModifierAbreviationProfesseurCourant(TexteDe("ABREV"));
        ModifierCiviliteProfesseurCourant(civilite);
        ModifierQuotiteProfesseurCourant(DureeEnReel(DureeDe("APPORT")));
        ModifierStatutProfesseurCourant(statut);
        ModifierDisciplineProfesseurCourant(discipline);
        relire(professeur);
        // A new teacher takes every entry without a test, so the values read for empty columns are
        // written as well.
        for (const imr::TModificationProfesseur& m : imr::ModificationsProfesseur)
            m.Modifier(*this, m.Champ);
    }
    // Run on the spot to update the information record and tell whether it changed. It runs for a
    // new teacher too, where the work is needed and the answer is not used.
    const bool ficheModifiee = [&] {
        TInfosProfesseur ficheAvant{};
        const bool avaitFiche = ChercherInfosProfesseurDeProfesseur(professeur);
        // The image is copied out of the buffer, since the update below writes to the same table.
        if (avaitFiche)
            ficheAvant = *cadre::Article<TInfosProfesseur>(TableInfosProfesseur);
        imr::MettreAJourFiche(*this, professeur, correspondance);
        if (!ChercherInfosProfesseurDeProfesseur(professeur))
            return false;
        // A record that did not exist before counts as a change in itself; otherwise the bytes
        // before and after are compared.
        return !avaitFiche ||
               !imr::MemesOctets(&ficheAvant, cadre::Article<TInfosProfesseur>(TableInfosProfesseur), sizeof ficheAvant);
    }();
    if (existe) {
        relire(professeur);
        const TProfesseur apres = imr::SansCalcules(*cadre::Article<TProfesseur>(TableProfesseur));
        // One line adds at most one modification, even when both records changed, and rewriting
        // the values already there adds none.
        if (ficheModifiee || !imr::MemesOctets(&avant, &apres, sizeof avant))
            CompterModification(EntitePrincipale);
    }
}

template <>
void TImportEnColonnesProfesseur::Terminer() { TrierListeProfesseurs(0, true, true); }

// ---- students

namespace imports_eleves {

// Latin letters without their accents, in small letters: two guardians' addresses are compared so.
std::string Plie(std::string_view texte)
{
    // Each accented letter is a sequence of several bytes in UTF-8, hence texts on the left and
    // single characters on the right. Both forms of "œ" fold to one 'o': "Cœur" becomes "cour".
    static const std::pair<const char*, char> Accents[] = {
        {"à", 'a'}, {"â", 'a'}, {"ä", 'a'}, {"á", 'a'}, {"é", 'e'}, {"è", 'e'}, {"ê", 'e'}, {"ë", 'e'},
        {"î", 'i'}, {"ï", 'i'}, {"í", 'i'}, {"ô", 'o'}, {"ö", 'o'}, {"ó", 'o'}, {"ù", 'u'}, {"û", 'u'},
        {"ü", 'u'}, {"ú", 'u'}, {"ç", 'c'}, {"ÿ", 'y'}, {"ñ", 'n'}, {"À", 'a'}, {"Â", 'a'}, {"Ä", 'a'},
        {"É", 'e'}, {"È", 'e'}, {"Ê", 'e'}, {"Ë", 'e'}, {"Î", 'i'}, {"Ï", 'i'}, {"Ô", 'o'}, {"Ö", 'o'},
        {"Ù", 'u'}, {"Û", 'u'}, {"Ü", 'u'}, {"Ç", 'c'}, {"Ÿ", 'y'}, {"Ñ", 'n'}, {"œ", 'o'}, {"Œ", 'o'}};
    // Trims spaces, tabs and other control bytes. The cast to unsigned matters: where `char` is
    // signed, the bytes of accented letters are negative and would be cut off as if they were
    // below the space.
    while (!texte.empty() && static_cast<unsigned char>(texte.front()) <= ' ')
        texte.remove_prefix(1);
    while (!texte.empty() && static_cast<unsigned char>(texte.back()) <= ' ')
        texte.remove_suffix(1);
    std::string plie;
    // The index moves by the length of the accent found, or by one byte otherwise. " 12 Rue de
    // l'Église " thus ends as "12 rue de l'eglise".
    for (size_t i = 0; i < texte.size();) {
        bool remplace = false;
        for (const auto& [accent, lettre] : Accents) {
            const std::string_view a(accent);
            // Near the end of the text `substr` returns a shorter piece, which simply does not
            // match, so an accent is not sought beyond the last byte.
            if (texte.substr(i, a.size()) == a) {
                plie += lettre;
                i += a.size();
                remplace = true;
                break;
            }
        }
        if (!remplace)
            plie += char(std::tolower(static_cast<unsigned char>(texte[i++])));
    }
    return plie;
}

TEleve SansMarque(TEleve e)
{
    // The extraction mark says nothing about the student's data, so it is cleared in the copy
    // before two images are compared.
    e.EstExtrait = 0;
    return e;
}

std::string TexteEleve(const TEleve& e, const uint8_t* champ, size_t largeur)
{
    return std::string(cadre::OctetsTexte(&e, uint16_t(champ - reinterpret_cast<const uint8_t*>(&e)), uint16_t(largeur)));
}

// The student of that name and first name, whatever its birth date; with `sansPrenom`, one of that name
// without first name.
bool ChercherEleveSansDate(std::string_view nom, std::string_view prenom)
{
    void* h = cadre::Handle(TableEleve);
    auto* e = cadre::Article<TEleve>(TableEleve);
    if (h == nullptr || e == nullptr)
        return false;
    // The table's own buffer holds the search key, so it is cleared first and nothing of the
    // previous student takes part in the search.
    std::memset(e, 0, sizeof *e);
    cadre::PoserTexte(e, offsetof(TEleve, Nom), sizeof e->Nom, nom);
    cadre::PoserTexte(e, offsetof(TEleve, Prenom), sizeof e->Prenom, prenom);
    // The names are read back from the buffer to compare what the table can hold: cut to the
    // field's width and passed through Windows-1252. They are kept as separate strings because the
    // search then uses the same buffer for the student it finds.
    const std::string voulu = Windows1252VersUtf8(cadre::OctetsTexte(e, offsetof(TEleve, Nom), sizeof e->Nom));
    const std::string vouluPrenom =
        Windows1252VersUtf8(cadre::OctetsTexte(e, offsetof(TEleve, Prenom), sizeof e->Prenom));
    // Minus infinity sorts before every real date, so the key stands ahead of the students who
    // share this name and first name.
    e->Date = -std::numeric_limits<double>::infinity();
    XiChercher(h, 3);
    if (XiResultat == 0)
        return false;
    // A successful search is not proof of a match, so name and first name are both compared,
    // without regard to case.
    return ComparerChainesSansCasse(NomEleveCourant(), voulu) == 0 &&
           ComparerChainesSansCasse(PrenomEleveCourant(), vouluPrenom) == 0;
}

} // namespace imports_eleves
namespace ime = imports_eleves;

namespace imports_eleves {

void DeclarerResponsable(TImportationEnColonnes& imp, const std::string& n)
{
    // Anything but "R1" is taken as guardian 2. With "R1" and "Nom", the label key is
    // "WinImportExportResp1Nom" and the title key the same with a final C.
    const std::string r = "WinImportExportResp" + std::string(n == "R1" ? "1" : "2");
    const auto cle = [&](const char* suffixe) { return TraduireCle(r + suffixe); };
    const auto titre = [&](const char* suffixe) { return TraduireCle(r + suffixe + "C"); };
    imp.AjouterChampCivilite("CIV" + n, false, cle("Civilite"), titre("Civilite"));
    imp.AjouterChampTexte("NOM" + n, true, "", true, 20, cle("Nom"), titre("Nom"));
    imp.AjouterChampTexte("PRENOM" + n, true, "", true, 25, cle("Prenoms"), titre("Prenoms"));
    // Collects the names for the group made at the end. A column added to a guardian has to be
    // listed here or in the loop below, or it stays outside the group and `ImporterResponsable`
    // does not find it under its composed name.
    std::vector<std::string> noms = {"CIV" + n, "NOM" + n, "PRENOM" + n};
    for (int i = 1; i <= 4; ++i) {
        const std::string suffixe = "Adresse" + std::to_string(i);
        imp.AjouterChampTexte("ADRESSE" + std::to_string(i) + n, false, "", true, 32, cle(suffixe.c_str()),
                          titre(suffixe.c_str()));
        noms.push_back("ADRESSE" + std::to_string(i) + n);
    }
    imp.AjouterChampTexte("CODEPOSTAL" + n, false, "", true, 5, cle("CodePostal"), titre("CodePostal"));
    imp.AjouterChampTexte("VILLE" + n, false, "", true, 30, cle("Ville"), titre("Ville"));
    imp.AjouterChampTexte("PAYS" + n, false, "", true, 30, TraduireCle("WinConstPays"));
    imp.AjouterChampTexte("EMAIL" + n, false, "", true, 50, cle("Email"), titre("Email"));
    imp.AjouterChampTelephone("TEL" + n, false, true, 20, cle("Telephone"), titre("Telephone"));
    imp.AjouterChampTelephone("TELP" + n, false, true, 20, cle("TelPortable"), titre("TelPortable"));
    imp.AjouterChampTelephone("TELAUTRE" + n, false, true, 20, cle("TelAutre"), titre("TelAutre"));
    // The defaults differ: guardians receive convocations unless told otherwise, but accept SMS
    // only when told so.
    imp.AjouterChampBooleen("DESTCONVO" + n, false, true, cle("DestConvocations"), titre("DestConvocations"));
    imp.AjouterChampBooleen("SMS" + n, false, false, cle("AccepteSMS"), titre("AccepteSMS"));
    for (const char* c : {"CODEPOSTAL", "VILLE", "PAYS", "EMAIL", "TEL", "TELP", "TELAUTRE", "DESTCONVO", "SMS"})
        noms.push_back(c + n);
    imp.AjouterEnsemble(n, TraduireCle(n == "R1" ? "FicImportResponsable1" : "FicImportResponsable2"), noms, true);
}

// The guardian of the group "R1" or "R2", found or created; 0 without name or first name.
uint32_t ImporterResponsable(TImportationEnColonnes& imp, const std::string& n, TCorrespondanceImport& correspondance)
{
    // The suffix appears twice over: the name of guardian 1 is the member "NOMR1" of the group
    // "R1".
    const auto v = [&](const std::string& champ) { return imp.TexteDe(imp.NomCompose({n, champ + n})); };
    const std::string nom = v("NOM");
    const std::string prenom = v("PRENOM");
    if (nom.empty() || prenom.empty())
        return 0;
    // The civility is resolved first because its number is part of the key the guardian is sought
    // and created with.
    const uint32_t civilite = imp.ResoudreCivilite(v("CIV"), 0);
    void* h = cadre::Handle(TableResponsable);
    // Name, first name, first address line and civility together identify a guardian. Two children
    // whose lines agree on all four share one record, while another first address line leads to a
    // separate guardian.
    if (!ChercherResponsableParCle(nom, prenom, v("ADRESSE1"), civilite)) {
        if (!CreerResponsable(nom, prenom, v("ADRESSE1"), civilite))
            return 0;
        imp.CompterCreation(TraduireCle("WinImportationEnColonnesDataResponsables"));
    }
    const uint32_t responsable = XiNumeroCourant(h);
    const auto relire = [h, responsable] { XiLireArticle(h, responsable); };
    const auto donne = [&](const char* champ) { return imp.EstRenseigne(imp.NomCompose({n, champ + n})); };
    // Starts at 2: the first address line belongs to the key above, so the guardian found or
    // created already has it.
    for (int i = 2; i <= 4; ++i)
        if (donne(("ADRESSE" + std::to_string(i)).c_str())) {
            relire();
            ModifierAdresseResponsableCourant(i, v("ADRESSE" + std::to_string(i)));
        }
    relire();
    if (donne("CODEPOSTAL"))
        ModifierCodePostalResponsableCourant(v("CODEPOSTAL"));
    // The town and country modifiers take the guardian's number and do not depend on the current
    // record. The reread after them restores it for the e-mail and telephone modifiers, which do.
    if (donne("VILLE"))
        ModifierVilleResponsable(responsable, imp.ResoudreVille(v("VILLE"), VilleResponsable(responsable)));
    if (donne("PAYS"))
        ModifierPaysResponsable(responsable, imp.ResoudrePays(v("PAYS"), PaysResponsable(responsable)));
    relire();
    if (donne("EMAIL"))
        ModifierEMailResponsableCourant(v("EMAIL"));
    if (donne("TEL"))
        ModifierTelephoneResponsableCourant(v("TEL"));
    if (donne("TELP"))
        ModifierTelephonePortableResponsableCourant(v("TELP"));
    if (donne("TELAUTRE"))
        ModifierAutreTelephoneResponsableCourant(v("TELAUTRE"));
    // Decided by the mapping and not the cell, as for the other yes/no columns: once mapped, an
    // empty cell is written as an answer.
    if (imr::Associe(imp, imp.NomCompose({n, "SMS" + n}), correspondance))
        ModifierAvecSMSResponsableCourant(imp.Booleen(imp.NomCompose({n, "SMS" + n})));
    return responsable;
}

void ImporterOptions(TImportationEnColonnes& imp, uint32_t eleve)
{
    // The column's number is also the option's place: with OPTION1 filled, OPTION2 empty and
    // OPTION3 filled, the subjects go to places 1 and 3, and nothing closes the gap.
    for (uint32_t i = 1; i <= 6; ++i) {
        const std::string libelle = imp.TexteDe("OPTION" + std::to_string(i));
        if (libelle.empty())
            continue;
        if (const uint32_t matiere = imp.ResoudreMatiere("", libelle, true, 0); matiere != 0)
            PlacerMatiereEleve(matiere, eleve, i);
    }
}

// Applies a line to a student already in the base. The first name and birth date, which help to
// identify the student, are filled in only where missing; the other columns replace the present
// value when the line gives one.
void MettreAJourEleve(TImportationEnColonnes& imp, uint32_t eleve, TCorrespondanceImport& correspondance)
{
    void* h = cadre::Handle(TableEleve);
    const auto relire = [h, eleve] { XiLireArticle(h, eleve); };
    relire();
    // A copy from before the changes: it tells which identifying values were missing and supplies
    // the present references to the resolvers.
    const TEleve e = *cadre::Article<TEleve>(TableEleve);
    if (e.Prenom[0] == 0 && imp.EstRenseigne("PRENOM"))
        ModifierPrenomEleveCourant(imp.TexteDe("PRENOM"));
    relire();
    // A date of 0 stands for a missing birth date, in the record as in the column's default. A
    // date already recorded is kept even if the line gives another.
    if (e.Date == 0 && imp.EstRenseigne("DATENAISSANCE"))
        ModifierDateEleveCourant(imp.DateDe("DATENAISSANCE"));
    const auto siTexte = [&](const char* champ, bool (*modifier)(std::string_view)) {
        if (imp.EstRenseigne(champ)) {
            relire();
            modifier(imp.TexteDe(champ));
        }
    };
    // The argument is evaluated before the body runs, so writing the resolver call inside the
    // parentheses gives the needed order: resolve, then reread, then write.
    const auto siResolu = [&](uint32_t resolu, bool (*modifier)(uint32_t)) {
        relire();
        modifier(resolu);
    };
    siTexte("NUMERONATIONAL", ModifierNumeroNationalEleveCourant);
    siTexte("EMAIL", ModifierEmailEleveCourant);
    if (imp.EstRenseigne("LIEUNAIS"))
        siResolu(imp.ResoudreLieu(imp.TexteDe("LIEUNAIS"), e.Lieu), ModifierLieuEleveCourant);
    if (imp.EstRenseigne("REGIME"))
        siResolu(imp.ResoudreRegime(imp.TexteDe("REGIME"), e.Regime), ModifierRegimeEleveCourant);
    if (imp.EstRenseigne("NATIONALITE"))
        siResolu(imp.ResoudrePays(imp.TexteDe("NATIONALITE"), e.PaysNat), ModifierPaysNatEleveCourant);
    relire();
    // The declared texts have rank 1 for F and rank 2 for M, G and H, so rank 1 is stored as 1 and
    // the rest as 0.
    if (imp.EstRenseigne("SEXE"))
        ModifierSexeEleveCourant(imp.Enumere("SEXE") == 1 ? 1 : 0);
    // For yes/no columns the mapping decides: a mapped column with an empty cell still writes a
    // value, while an unmapped one leaves the student as it was.
    if (imr::Associe(imp, "REDOUBLANT", correspondance))
        ModifierRedoublantEleveCourant(imp.Booleen("REDOUBLANT") ? 1 : 0);
    if (imr::Associe(imp, "SMS", correspondance))
        ModifierAvecSMSEleveCourant(imp.Booleen("SMS") ? 1 : 0);
    siTexte("TELEPHONE", ModifierTelephoneEleveCourant);
    siTexte("ADRESSE1", ModifierAdresse1EleveCourant);
    siTexte("ADRESSE2", ModifierAdresse2EleveCourant);
    siTexte("ADRESSE3", ModifierAdresse3EleveCourant);
    siTexte("ADRESSE4", ModifierAdresse4EleveCourant);
    siTexte("CODEPOSTAL", ModifierCodePostalEleveCourant);
    if (imp.EstRenseigne("VILLE"))
        siResolu(imp.ResoudreVille(imp.TexteDe("VILLE"), VilleSansLibelle()), ModifierVilleEleveCourant);
    if (imp.EstRenseigne("PAYS"))
        siResolu(imp.ResoudrePays(imp.TexteDe("PAYS"), PaysSansNom()), ModifierPaysEleveCourant);
    if (imp.EstRenseigne("FORMATION"))
        siResolu(imp.ResoudreFormation(imp.TexteDe("FORMATION"), e.MEF), ModifierMEFEleveCourant);
    const uint32_t classe = imp.ResoudreClasse(imp.TexteDe("CLASSE"), 0, true);
    relire();
    // No class found, or the class the student is already in, means no change; the modifier is
    // thus called only for a real move.
    if (classe != 0 && classe != ClasseDeEleve(eleve))
        ChangerClasseEleveCourant(classe, false);
    bool options = false;
    for (int i = 1; i <= 6; ++i)
        options = options || imp.EstRenseigne("OPTION" + std::to_string(i));
    // One filled option column is enough to replace the whole set. With only OPTION2 filled, the
    // student's former subjects are removed and one remains, at place 2. With no option column
    // filled, the former ones stay.
    if (options) {
        // The numbers are gathered first and the relations removed afterwards, so the walk does
        // not go through relations that are being deleted under it.
        std::vector<uint32_t> anciennes;
        ParcourirMatieresDeEleve(eleve, [&anciennes] {
            anciennes.push_back(XiNumeroCourant(cadre::Handle(TableMatiere)));
            return false;
        });
        for (uint32_t m : anciennes)
            SupprimerRelationMatiereEleve(m, eleve);
        ImporterOptions(imp, eleve);
    }
}

} // namespace imports_eleves

template <>
void TImportEnColonnesEleve::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportEleve");
    const auto texte = [&](const std::string& nom, int32_t largeur, const char* libelle, const char* titre = nullptr) {
        return AjouterChampTexte(nom, false, "", true, largeur, TraduireCle(libelle),
                                 titre != nullptr ? TraduireCle(titre) : std::string());
    };
    AjouterChampTexte("NOM", true, "", true, 25, TraduireCle("WinImportExportNomEleve"));
    texte("PRENOM", 25, "WinConstPrenom");
    // The default of 0 is what `MettreAJourEleve` treats as no date; today at midnight is the
    // upper bound.
    AjouterChampDate("DATENAISSANCE", false, 0, -std::numeric_limits<double>::infinity(), std::floor(Now()),
                     TraduireCle("WinImporDateNaissance"), TraduireCle("WinImportExportDateNaisEleveC"));
    // The label the exchanged files have always given the class column.
    texte("CLASSE", 16, "WinImportExportDiplome");
    // Several texts share a rank, since files write the same thing in different ways. The readers
    // test for rank 1 alone, so the default "H" falls on the same side as M and G.
    auto sexe = std::make_unique<TChampEnumString>("SEXE", TraduireCle("WinImportExportSexeEleve"), "", false);
    sexe->VideAutorise = true;
    sexe->AjouterValeur("F", 1);
    for (const char* v : {"M", "G", "H"})
        sexe->AjouterValeur(v, 2);
    sexe->ValeurParDefaut = "H";
    AjouterChampDe(std::move(sexe));
    texte("LIEUNAIS", 30, "WinImportExportLieuNaisEleveL", "WinImportExportLieuNaisEleveC");
    texte("NATIONALITE", 30, "WinImportExportNationaliteEleve", "WinImportExportNationaliteEleveC");
    texte("NUMERONATIONAL", 16, "WinImportExportNumNationalEleve", "WinImportExportNumNationalEleveC");
    texte("EMAIL", 60, "WinImportExportEmailEleve");
    texte("FORMATION", 40, "WinImportExportFormationEleve", "WinImportExportFormationEleveC");
    AjouterChampBooleen("REDOUBLANT", false, false, TraduireCle("WinImportExportRedoublantEleve"),
                        TraduireCle("WinImportExportRedoublantEleveC"));
    texte("REGIME", 40, "WinImportExportRegime");
    AjouterChampBooleen("SMS", false, false, TraduireCle("WinImportSMSEleve"));
    AjouterChampTelephone("TELEPHONE", false, true, 20, TraduireCle("WinImportExportTel1L"),
                          TraduireCle("WinImportExportTel1C"));
    for (int i = 1; i <= 4; ++i)
        AjouterChampTexte("ADRESSE" + std::to_string(i), false, "", true, 32,
                          TraduireCle("WinImportExportAdresse" + std::to_string(i) + "C"));
    texte("CODEPOSTAL", 5, "WinImportExportCodePostal");
    texte("VILLE", 30, "WinImportExportVilleC");
    texte("PAYS", 30, "WinImportExportPaysC");
    const std::string option = TraduireCle("FicExporOption");
    // The number runs from 1 to 6 here, in `ImporterOptions` and in `MettreAJourEleve`; the three
    // loops have to keep the same limit.
    for (int i = 1; i <= 6; ++i)
        AjouterChampTexte("OPTION" + std::to_string(i), false, "", true, 30,
                          TraduireCleFormat("WinImportExportOptionxEleve", {i}),
                          TraduireCleFormat("WinImportExportOptionxEleveC", {i}))
            ->FixerDescription({option});
    ime::DeclarerResponsable(*this, "R1");
    ime::DeclarerResponsable(*this, "R2");
}

// Student management has to be active before students can be written, so it is switched on here
// when needed. `FLance` records that the run may write, and `Terminer` does its work only then.
template <>
void TImportEnColonnesEleve::Commencer()
{
    // Cleared first, so a simulation or a cancelled activation leaves it false, even if an earlier
    // run had set it.
    FLance = false;
    if (EnSimulation)
        return;
    FLance = GestionElevesActive();
    if (FLance)
        return;
    // The setting goes on before the activation and is taken back if that is refused. The
    // exception then stops the import with the setting as it was found.
    FixerGestionElevesActive(true);
    if (!ActiverGestionEleves(true)) {
        FixerGestionElevesActive(false);
        throw VOKExceptionAnnulation();
    }
    // Switching the management on changes the base by itself, even if no line is imported
    // afterwards.
    MarkCurrentBaseModified();
    FLance = true;
}

// Finds or creates the student, then attaches the guardians in both cases. An existing student
// goes through `MettreAJourEleve`, which spares what the line leaves empty; a new one is built
// whole in the buffer and added in one step.
template <>
void TImportEnColonnesEleve::ImporterLigneReelle(int32_t, TCorrespondanceImport& correspondance)
{
    void* h = cadre::Handle(TableEleve);
    const std::string nom = TexteDe("NOM");
    const std::string prenom = TexteDe("PRENOM");
    const double date = DateDe("DATENAISSANCE");
    // Three searches, from strict to loose: name, first name and date; then name and first name
    // whatever the date; then a student of that name recorded without a first name. A line with
    // another birth date thus updates the student of the same name instead of adding a second one.
    bool trouve = ChercherEleveParNomPrenomDate(nom, prenom, date);
    if (!trouve)
        trouve = ime::ChercherEleveSansDate(nom, prenom);
    if (!trouve && !prenom.empty())
        trouve = ime::ChercherEleveSansDate(nom, "");
    uint32_t eleve = 0;
    if (trouve) {
        eleve = XiNumeroCourant(h);
        const TEleve avant = ime::SansMarque(*cadre::Article<TEleve>(TableEleve));
        // The class and the options are read through their own functions, so they are compared
        // beside the record's bytes to decide whether the line changed something.
        const uint32_t classeAvant = ClasseDeEleve(eleve);
        const uint32_t optionsAvant = NombreMatieresDeEleve(eleve);
        ime::MettreAJourEleve(*this, eleve, correspondance);
        XiLireArticle(h, eleve);
        const TEleve apres = ime::SansMarque(*cadre::Article<TEleve>(TableEleve));
        if (!imr::MemesOctets(&avant, &apres, sizeof avant) || ClasseDeEleve(eleve) != classeAvant ||
            NombreMatieresDeEleve(eleve) != optionsAvant)
            CompterModification(EntitePrincipale);
    } else {
        // The references are resolved before the buffer is prepared, because the buffer is the new
        // student until it is added and a lookup must not disturb it.
        const uint32_t lieu = ResoudreLieu(TexteDe("LIEUNAIS"), 0);
        const uint32_t nationalite = ResoudrePays(TexteDe("NATIONALITE"), 0);
        const uint32_t ville = ResoudreVille(TexteDe("VILLE"), VilleSansLibelle());
        const uint32_t pays = ResoudrePays(TexteDe("PAYS"), PaysSansNom());
        // The first initialisation serves to obtain the default diet for the resolver, and the
        // second gives the new student a fresh buffer after the last two lookups.
        InitialiserArticleEleve();
        auto* e = cadre::Article<TEleve>(TableEleve);
        const uint32_t regime = ResoudreRegime(TexteDe("REGIME"), e->Regime);
        const uint32_t formation = ResoudreFormation(TexteDe("FORMATION"), 0);
        InitialiserArticleEleve();
        // Works out the field's offset from its address within the record, so the offset and width
        // passed on always come from the member itself. `champ` must point inside `e`.
        const auto poser = [e](const uint8_t* champ, size_t largeur, const std::string& texte) {
            cadre::PoserTexte(e, uint16_t(champ - reinterpret_cast<const uint8_t*>(e)), uint16_t(largeur), texte);
        };
        poser(e->Nom, sizeof e->Nom, nom);
        poser(e->Prenom, sizeof e->Prenom, prenom);
        poser(e->NumeroNational, sizeof e->NumeroNational, TexteDe("NUMERONATIONAL"));
        poser(e->Email, sizeof e->Email, TexteDe("EMAIL"));
        poser(e->Telephone, sizeof e->Telephone, TexteDe("TELEPHONE"));
        poser(e->Adresse1, sizeof e->Adresse1, TexteDe("ADRESSE1"));
        poser(e->Adresse2, sizeof e->Adresse2, TexteDe("ADRESSE2"));
        poser(e->Adresse3, sizeof e->Adresse3, TexteDe("ADRESSE3"));
        poser(e->Adresse4, sizeof e->Adresse4, TexteDe("ADRESSE4"));
        poser(e->CodePostal, sizeof e->CodePostal, TexteDe("CODEPOSTAL"));
        e->Date = date;
        e->Lieu = lieu;
        e->PaysNat = nationalite;
        e->Sexe = Enumere("SEXE") == 1 ? 1 : 0;
        e->Redoublant = Booleen("REDOUBLANT") ? 1 : 0;
        e->Regime = regime;
        e->AvecSMS = Booleen("SMS") ? 1 : 0;
        e->Ville = ville;
        e->Pays = pays;
        e->MEF = formation;
        // The addition runs within a data change that carries the code of the student table. If it
        // fails the line stops, since the class, the options and the guardians all need the
        // student's number.
        if (!RunDataChange(cadre::Code(TableEleve, 1), [] { return AjouterEleveCourant(); }))
            return;
        eleve = XiNumeroCourant(h);
        CompterCreation(EntitePrincipale);
        // The class is assigned once the student exists, and by the same modifier as for an
        // existing student, not by filling a member of the buffer.
        if (const uint32_t classe = ResoudreClasse(TexteDe("CLASSE"), 0, true); classe != 0) {
            XiLireArticle(h, eleve);
            ChangerClasseEleveCourant(classe, false);
        }
        ime::ImporterOptions(*this, eleve);
        // The calls above may have changed the stored record, so it is reread before the mark is
        // set; writing an older image back would undo what they did.
        XiLireArticle(h, eleve);
        cadre::Article<TEleve>(TableEleve)->EstExtrait = 1;
        XiModifier(h);
    }
    const uint32_t r1 = ime::ImporterResponsable(*this, "R1", correspondance);
    const uint32_t r2 = ime::ImporterResponsable(*this, "R2", correspondance);
    if (r1 == 0 && r2 == 0)
        return;
    // Whether the column is mapped is kept apart from its value: an unmapped column must not
    // overwrite a choice already made for the student.
    const bool conv1Associe = imr::Associe(*this, NomCompose({"R1", "DESTCONVOR1"}), correspondance);
    const bool conv2Associe = imr::Associe(*this, NomCompose({"R2", "DESTCONVOR2"}), correspondance);
    const bool conv1 = Booleen(NomCompose({"R1", "DESTCONVOR1"}));
    const bool conv2 = Booleen(NomCompose({"R2", "DESTCONVOR2"}));
    // The student already has a link record: only what the line gives is replaced. A line with
    // guardian 2 alone leaves guardian 1 in place, and a convocation choice changes only if its
    // column is mapped.
    if (ChercherResponsablesEleve(eleve)) {
        if (r1 != 0)
            ModifierResponsable1ResponsablesEleveCourant(r1);
        if (r2 != 0)
            ModifierResponsable2ResponsablesEleveCourant(r2);
        if (conv1Associe)
            ModifierResponsable1ConvoqueCourant(conv1);
        if (conv2Associe)
            ModifierResponsable2ConvoqueCourant(conv2);
        return;
    }
    if (!CreerResponsablesEleve(eleve))
        return;
    // A new link record takes both numbers as they are, so a guardian the line does not name is
    // written as 0.
    ModifierResponsable1ResponsablesEleveCourant(r1);
    ModifierResponsable2ResponsablesEleveCourant(r2);
    // Without a mapped column guardian 1 is sent convocations, while the choice for guardian 2 is
    // worked out below from the two addresses.
    ModifierResponsable1ConvoqueCourant(conv1Associe ? conv1 : true);
    ModifierResponsable2ConvoqueCourant(conv2Associe ? conv2 : [&] {
        // Guardian 2 is sent convocations when it lives elsewhere than guardian 1.
        if (r1 == 0)
            return true;
        if (r2 == 0)
            return false;
        // A second guardian whose civility resolves to the unlabelled one gets no convocation, and
        // the addresses are then not compared.
        if (ResoudreCivilite(TexteDe(NomCompose({"R2", "CIVR2"})), 0) == CiviliteSansLibelle())
            return false;
        // A line of guardian 2's address counts only when it is filled and differs after folding:
        // "12 Rue Haute" and "12 RUE HAUTE" are the same place, and an empty line says nothing.
        // One real difference is enough.
        for (const char* champ : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CODEPOSTAL"}) {
            const std::string deux = ime::Plie(TexteDe(NomCompose({"R2", std::string(champ) + "R2"})));
            if (!deux.empty() && deux != ime::Plie(TexteDe(NomCompose({"R1", std::string(champ) + "R1"}))))
                return true;
        }
        // Towns are compared by record number once the address lines show no difference. Another
        // town counts only if guardian 2's town has a label, as the unlabelled one does not show a
        // separate home.
        if (VilleResponsable(r1) == VilleResponsable(r2))
            return false;
        return VilleResponsable(r2) != VilleSansLibelle();
    }());
}

template <>
void TImportEnColonnesEleve::Terminer()
{
    // A run cancelled before its first line leaves the guardians as they were.
    if (EnSimulation || !FLance)
        return;
    // Lines may have replaced a guardian by another, so those left without a student are removed
    // once, when the last line has been handled.
    SupprimerResponsablesSansEleve();
    TEtatTriListes& tris = EtatTriListes();
    uint8_t enAttente = 6;
    // The list is sorted by the two criteria kept in the sort state, so it returns in the order in
    // use before the import.
    TrierListeEleves(enAttente, tris.TriEleves1, tris.TriEleves2);
}

// ---- MEF

template <>
void TImportEnColonnesMEF::Terminer() {}

// A line describes a MEF and one subject assigned to it, so a MEF with several subjects takes
// several lines that repeat its codes.
template <>
void TImportEnColonnesMEF::DeclarerChamps()
{
    EntitePrincipale = TraduireCle("WinImportationEnColonnesDataImportMEF");
    const auto k = [](const char* cle) { return TraduireCle(cle); };
    AjouterChampTexte("CODE1", true, "", false, 6, k("WinImportExportCode1"));
    AjouterChampTexte("CODE2", false, "", false, 5, k("WinImportExportCode2"));
    AjouterChampTexte("LIBELLE", false, "", false, 6, k("WinConstLibelle"), k("WinConstLibelleC"));
    AjouterChampTexte("LIBELLELONG", false, "", false, 40, k("WinImportExportLibelleLong"),
                      k("WinImportExportLibelleLongC"));
    AjouterChampNiveau("NIVEAU", false, k("WinImportExportNiveau"));
    AjouterChampEntier("EFFECTIF", false, 999, 0, 0, k("WinConstEffectif"));
    AjouterChampEntier("EFFECTIFPARCLASSE", false, 999, 0, 0, k("WinImportExportEffectifParClasse"),
                       k("WinImportExportEffectifParClasseC"));
    AjouterChampTexte("CODEMATIERE", true, "", false, 6, k("WinImportExportCodeMatiere"),
                      k("WinImportExportCodeMatiereC"));
    AjouterChampTexte("LIBELLEMATIERE", true, "", false, 30, k("WinImportExportLibelleMatiere"),
                      k("WinImportExportLibelleMatiereC"));
    AjouterChampFacultatif(std::make_unique<TChampPonderation>("PONDERATION", k("WinConstPonderation"),
                                                       k("WinConstPonderationC"), false));
    AjouterChampsDiscipline(' ', false, "DISCLIBELLE", "DISC");
    AjouterChampEntier("EFFECTIFMATMEF", false, 999, 0, 0, k("WinImportExportEffectifMatiere"),
                       k("WinImportExportEffectifMatiereC"));
    AjouterChampEntier("EFFECTIFGROUPEMATMEF", false, 999, 0, 0, k("WinImportExportEffectifParGroupe"),
                       k("WinImportExportEffectifParGroupeC"));
    const TypeInfosBase& infos = InfosBase();
    // The three durations of an assignment go by steps of one place, from nothing up to a full
    // day.
    const TypeDuree pas = AffecterDuree(infos.DureePlace);
    // With 10 places a day the upper bound is 10 places. The floor of 1 keeps the bound at one
    // place if the setting is 0, where the product would allow no duration at all.
    const TypeDuree jour = AffecterDuree(infos.DureePlace * std::max(infos.NombrePlacesParJour, 1));
    for (const auto& [nom, cle] : {std::pair{"DUREECLASSEMATMEF", "WinImportExportDureeClasse"},
                                   std::pair{"DUREEDEDOUBLEEMATMEF", "WinImportExportDureeDedoublee"},
                                   std::pair{"DUREEREDUITEMATMEF", "WinImportExportDureeReduite"}})
        AjouterChampDuree(nom, false, AffecterDuree(0), AffecterDuree(0), jour, pas, k(cle),
                          TraduireCle(std::string(cle) + "C"));
    auto election = std::make_unique<TChampEnumString>("MODELECTIONMATMEF", k("WinImportExportModaliteDElection"),
                                                       k("WinImportExportModaliteDElectionC"), false);
    election->VideAutorise = true;
    // The ranks run from 1 for S to 5 for X; `ImporterLigneReelle` stores the rank itself, so
    // reordering the letters would change what is recorded.
    int32_t rang = 0;
    for (const char* v : {"S", "O", "F", "N", "X"})
        election->AjouterValeur(v, ++rang);
    AjouterChampDe(std::move(election));
    // The group contains another one, DISC, so the separate discipline columns are read under
    // names of three levels, while the other members have two.
    AjouterEnsemble("RELATIONMAFMEF", k("WinImportationEnColonnesDataAffectationMatiere"),
                    {"CODEMATIERE", "LIBELLEMATIERE", "PONDERATION", "DISC", "DISCCL", "EFFECTIFMATMEF",
                     "EFFECTIFGROUPEMATMEF", "DUREECLASSEMATMEF", "DUREEDEDOUBLEEMATMEF", "DUREEREDUITEMATMEF",
                     "MODELECTIONMATMEF"},
                    true);
}

// Finds or creates the MEF, then creates the assignment of the line's subject to it. If the MEF or
// the subject resolves to 0, or the assignment is refused, the line ends there and what came
// before stays.
template <>
void TImportEnColonnesMEF::ImporterLigneReelle(int32_t, TCorrespondanceImport&)
{
    bool cree = false;
    const uint32_t mef =
        ResoudreMEF(TexteDe("CODE1"), TexteDe("CODE2"), TexteDe("LIBELLE"), TexteDe("LIBELLELONG"), 0, &cree);
    if (mef == 0)
        return;
    void* h = cadre::Handle(TableMEF);
    // The level and headcounts are written only for a MEF this line has created. Later lines that
    // repeat it add subjects without touching those values.
    if (cree) {
        XiLireArticle(h, mef);
        // The level is resolved between two rereads: the first makes the MEF current for the
        // lookup's argument, the second restores it for the modifier.
        const uint32_t niveau = ResoudreNiveau(TexteDe("NIVEAU"), NiveauMEF(mef));
        XiLireArticle(h, mef);
        ModifierNiveauMEFCourant(niveau);
        XiLireArticle(h, mef);
        ModifierEffectifMEFCourant(uint32_t(Entier("EFFECTIF")));
        XiLireArticle(h, mef);
        ModifierEffectifParClasseMEFCourant(uint32_t(Entier("EFFECTIFPARCLASSE")));
    }
    const auto m = [](const char* membre) { return NomCompose({"RELATIONMAFMEF", membre}); };
    const uint32_t matiere = ResoudreMatiere(TexteDe(m("CODEMATIERE")), TexteDe(m("LIBELLEMATIERE")), false, 0);
    if (matiere == 0)
        return;
    // A refused relation ends the line, so the values of an assignment that already stands are not
    // overwritten by the columns below.
    if (!CreerRelationMatiereMEF(0, matiere, mef))
        return;
    void* hr = cadre::Handle(TableRelationMatiereMEF);
    const uint32_t relation = XiNumeroCourant(hr);
    const auto relire = [hr, relation] { XiLireArticle(hr, relation); };
    // Copied before the changes: it supplies the weighting and the discipline the relation was
    // created with as present values for the resolvers.
    const TRelationMatiereMEF r = *cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF);
    // The mark is set directly in the table's buffer, so it lasts only because `XiModifier` writes
    // the record back before anything is reread.
    cadre::Article<TRelationMatiereMEF>(TableRelationMatiereMEF)->CreationManuelle = 1;
    XiModifier(hr);
    // One assignment shows in two totals: as a modification of the MEF and as a creation among the
    // assignments.
    CompterModification(EntitePrincipale);
    CompterCreation(TraduireCle("WinImportationEnColonnesDataAffectationsMatieres"));
    // The weighting is read from the field itself, because it consists of two numbers and the
    // resolver needs the numerator and the denominator separately.
    if (const auto* p = dynamic_cast<const TChampPonderation*>(ChampParNom(m("PONDERATION")));
        p != nullptr && EstRenseigne(m("PONDERATION"))) {
        const uint32_t ponderation = ResoudrePonderation(p->Numerateur, p->Denominateur, r.Ponderation);
        relire();
        ModifierPonderationRelationMatiereMEFCourante(ponderation);
    }
    // Same precedence as in `LireDiscipline`, with the separate columns over the pair, but written
    // out because the group sits inside another and the names have three levels.
    std::string code = SousValeur(m("DISCCL"), 0);
    std::string libelle = SousValeur(m("DISCCL"), 1);
    if (const std::string v = TexteDe(NomCompose({"RELATIONMAFMEF", "DISC", "DISCCODE"})); !v.empty())
        code = v;
    if (const std::string v = TexteDe(NomCompose({"RELATIONMAFMEF", "DISC", "DISCLIBELLE"})); !v.empty())
        libelle = v;
    if (!code.empty() || !libelle.empty()) {
        const uint32_t discipline = ResoudreDiscipline(code, libelle, r.Discipline);
        relire();
        ModifierDisciplineRelationCourante(discipline);
    }
    relire();
    // The headcounts are written only when filled, so an empty cell leaves the relation's own
    // value. The three durations below have no such test and are written for each new relation.
    if (EstRenseigne(m("EFFECTIFMATMEF")))
        ModifierEffectifRelationCourante(uint32_t(Entier(m("EFFECTIFMATMEF"))));
    if (EstRenseigne(m("EFFECTIFGROUPEMATMEF")))
        ModifierEffectifParGroupeRelationCourante(uint32_t(Entier(m("EFFECTIFGROUPEMATMEF"))));
    ModifierDureeClasseEtablissementRelationCourante(DureeEnReel(DureeDe(m("DUREECLASSEMATMEF"))));
    ModifierDureeDedoubleeEtablissementRelationCourante(DureeEnReel(DureeDe(m("DUREEDEDOUBLEEMATMEF"))));
    ModifierDureeReduiteEtablissementRelationCourante(DureeEnReel(DureeDe(m("DUREEREDUITEMATMEF"))));
    const int32_t election = Enumere(m("MODELECTIONMATMEF"));
    // The ranks run from 1 to 5, so F is stored as 3. The clamp comes before the narrowing cast,
    // where -1 would otherwise become 255.
    ModifierModaliteDElectionRelationCourante(uint8_t(std::clamp(election, 0, 5)));
}

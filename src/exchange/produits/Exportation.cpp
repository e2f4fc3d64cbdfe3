/*
 * Runs one export of the current base: the kind given at construction selects the checks, the
 * weeks and period, the default destination and finally the writer that is called. Control goes
 * through Executer, which refuses on bad parameters, then settles the period, then asks for a
 * destination by a hook when none is set, and dispatches. The work leans on shared state: the
 * current base's entry, the current record of each table and the marks on the courses, so helpers
 * position a table before calling functions that read its current record. Guards declared at the
 * top of a block undo these changes when it ends, in reverse order of declaration. BaseVok.ini, in
 * the Solvane folder, names the base that last claimed that folder.
 */
#include "exchange/produits/Exportation.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTables.h"
#include "datafile/NetBase.h"
#include "datafile/SauvegardeBase.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "exchange/produits/FichiersTEV.h"
#include "exchange/gep/ConformiteMEF.h"
#include "exchange/dbase/Vok2DBase.h"
#include "exchange/gep/export/DBFDeEVS.h"
#include "exchange/gep/export/WinExpor.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/Patience.h"
#include "framework/base/Traces.h"
#include "framework/files/VclFichi.h"
#include "framework/files/Registre.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Periodes.h"
#include "model/courses/DomaineAffichage.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Cours.h"
#include "model/records/Domaines.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/ParcoursRessources.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinEtablissement.h"
#include "platform/EcritureSure.h"
#include "platform/LectureBornee.h"
#include "settings/InfosBase.h"

#include <chrono>
#include <cmath>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char SectionSolvane[] = "SectionSOLVANE";
const char CleNomCompletBase[] = "NomCompletBase";
const char FichierBaseVok[] = "BaseVok.ini";
// Stands in for the value when BaseVok.ini is absent or lacks the key. ExporterSolvane compares
// against it, so "nobody has claimed this folder" stays distinct from a file that could not be
// read.
const char PasDInfo[] = "NoInfo";
// Six visible characters, not a line break: the marker is passed into message texts as it is.
const char CrLf[] = "\\crlf\\";

bool DossierExiste(const std::string& chemin)
{
    // The overload with an error code does not throw for a file system error; such a path simply
    // counts as no folder.
    std::error_code e;
    return !chemin.empty() && fs::is_directory(chemin, e);
}

std::string DossierBaseCourante()
{
    return EntreeFichierBase(NumeroBaseCourante).Repertoire();
}

std::string CheminBaseCourante()
{
    // This exact text is written to BaseVok.ini and later compared with what is read back, so a
    // change in how the path is built makes a base look like a different one.
    const TFichier& f = EntreeFichierBase(NumeroBaseCourante);
    return (fs::path(f.Repertoire()) / f.NomFichier()).string();
}

double Aujourdhui()
{
    using namespace std::chrono;
    // Whole days since 1 January 1970, in UTC. That day itself gives 0 + 25569 = 25569, and 1
    // January 2000 gives 10957 + 25569 = 36526.
    const auto jours = floor<days>(system_clock::now()).time_since_epoch().count();
    // Day numbers count from 30 December 1899.
    return double(jours) + 25569.0;
}

void MessageExportation(const std::string& texte, const std::string& titre = {}, int32_t genre = 0)
{
    AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, genre);
}

// Whether the courses the VS export writes: not a father, no status, within the exported weeks.
bool CoursVerifieVS(const TCours& c)
{
    return c.Parente != ParenteCours::Pere && c.StatutCours == StatutCours::Enseignement && c.DansDomaine;
}

// The first VS check that fails, as its message key; empty when every one passes.
std::string VerifierDonneesVS589(const TypeDomaineHebdomadaire& semaines)
{
    // A group of 10 components passes and one of 11 stops the export. The counting function takes
    // no argument and works on the current group, which is why the walk moves the table itself.
    if (void* groupes = cadre::Handle(groupes::TableGroupe)) {
        XiPositionGuard garde(groupes);
        for (bool encore = XiPremier(groupes, 0); encore; encore = XiSuivant(groupes, 0))
            if (NombreComposantesDuGroupeCourant() > 10)
                return "WinExportationGroupeAPlusDe10Composantes";
    }
    // Without a course table there is nothing to refuse, and the empty key means success.
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return {};
    XiPositionGuard garde(c);
    for (bool encore = XiPremier(c, 0); encore; encore = XiSuivant(c, 0)) {
        // DansDomaine must already have been computed for the exported period; ExporterVS589 does
        // so before calling. With stale marks the wrong courses would be checked.
        if (!CoursVerifieVS(*c))
            continue;
        // Exactly one teacher is required: 0 and 2 each have their own message. The group test
        // comes last, so it is reached only by a course that counts one teacher.
        const uint32_t professeurs = NombreRessourcesDeGenreDuCoursCourant(GenreRessource::Professeur, semaines);
        if (professeurs == 0)
            return "WinExportationCoursSansProfesseur";
        if (professeurs > 1)
            return "WinExportationCoursPlus1Professeur";
        if (CoursCourantAvecRessourceDeGenre(GenreRessource::Professeur, semaines))
            return "WinExportationCoursAvecGroupeDeProfesseur";
    }
    // Rooms are checked in two full walks after the teachers, so a course with two rooms is
    // reported before a group of rooms, wherever each stands in the table. Having no room is
    // accepted, unlike having no teacher.
    for (bool encore = XiPremier(c, 0); encore; encore = XiSuivant(c, 0))
        if (CoursVerifieVS(*c) && NombreRessourcesDeGenreDuCoursCourant(GenreRessource::Salle, semaines) > 1)
            return "WinExportationCoursPlus1Salle";
    for (bool encore = XiPremier(c, 0); encore; encore = XiSuivant(c, 0))
        if (CoursVerifieVS(*c) && CoursCourantAvecRessourceDeGenre(GenreRessource::Salle, semaines))
            return "WinExportationCoursAvecGroupesDeSAlles";
    return {};
}

// No written course of the management base teaches a subject outside its classes' MEF programmes.
bool MatieresMEFCoherentes()
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return true;
    XiPositionGuard garde(c);
    // Unlike the VS check, this one ignores the exported period and looks at the courses of every
    // week. The first course at fault ends the walk; the caller only warns and exports all the
    // same.
    for (bool encore = XiPremier(c, 0); encore; encore = XiSuivant(c, 0))
        if (c->StatutCours == StatutCours::Enseignement && c->Parente != ParenteCours::Pere && CoursCourantNonConformeMEF())
            return false;
    return true;
}

// The courses the school-life product takes as courses only (mark 2) and as courses and services (mark 3),
// their sons with them.
void MarquerCoursExportSolvane()
{
    TCours* c = TableCoursCourante();
    if (c == nullptr)
        return;
    // The walks only collect record numbers; the marks are written afterwards, from the lists.
    // Lists a and b end up with marks 2 and 3, and peresA and peresB remember which fathers went
    // into each.
    std::vector<uint32_t> a, b, peresA, peresB;
    {
        XiPositionGuard garde(c);
        for (bool encore = XiPremier(c, 0); encore; encore = XiSuivant(c, 0)) {
            // Sons are left for the second walk, because they follow their father and not their
            // own evaluation. A course already marked 2 is skipped, and if it is a father its sons
            // are not collected either.
            if (c->StatutCours != StatutCours::Enseignement || c->Parente == ParenteCours::Fils ||
                c->StatutExportationSolvane == 2)
                continue;
            const uint32_t numero = XiNumeroCourant(c);
            const bool pere = c->Parente == ParenteCours::Pere;
            const uint32_t f = EvaluerCoursCourant();
            // The first mask wins over the second: a value of 0x11 has bit 0x01 in 0x16D and goes
            // to list a, while 0x10 alone goes to list b. A course matching neither keeps the
            // status it had.
            if ((f & 0x16D) != 0) {
                a.push_back(numero);
                if (pere)
                    peresA.push_back(numero);
            } else if ((f & 0x10) != 0) {
                b.push_back(numero);
                if (pere)
                    peresB.push_back(numero);
            }
        }
        // A son may come before its father in the table, so sons can be sorted only once all the
        // fathers are known. Without a retained father the second walk is spared.
        if (!peresA.empty() || !peresB.empty())
            for (bool encore = XiPremier(c, 0); encore; encore = XiSuivant(c, 0)) {
                if (c->Parente != ParenteCours::Fils)
                    continue;
                // The link is the father's record number, the same kind of number as was stored in
                // peresA and peresB. A son whose father is in neither list is left alone.
                const uint32_t pere = c->CoursPere, numero = XiNumeroCourant(c);
                if (std::find(peresA.begin(), peresA.end(), pere) != peresA.end())
                    a.push_back(numero);
                else if (std::find(peresB.begin(), peresB.end(), pere) != peresB.end())
                    b.push_back(numero);
            }
    }
    for (auto [liste, marque] : {std::pair{&a, uint8_t(2)}, std::pair{&b, uint8_t(3)}}) {
        if (liste->empty())
            continue;
        // The list is initialised and released on each turn, so both calls must stay paired around
        // the marking.
        TListeCardinaux l;
        InitialiserListeCardinaux(l);
        for (uint32_t n : *liste)
            AjouterEnFinDeListe(n, l);
        FixerStatutExportationListe(l, marque);
        LibererListeCardinaux(l);
    }
}

// The base's modified mark as it was: an export that puts back what it changed leaves no change behind.
class TMarqueModificationSauvee {
public:
    // FModifie is initialised from FFichier, which works because FFichier is declared first;
    // swapping the two members would read an unbound reference.
    TMarqueModificationSauvee() : FFichier(EntreeFichierBase(NumeroBaseCourante)), FModifie(FFichier.Modifie()) {}
    ~TMarqueModificationSauvee()
    {
        // The mark is cleared only if it was clear at construction. A base that already had
        // unsaved changes keeps its mark, otherwise those changes would pass for saved.
        if (!FModifie && FFichier.Modifie())
            FFichier.SetModifie(false);
    }
    // A copy would run the destructor's reset a second time, at another moment, so copying is
    // ruled out.
    TMarqueModificationSauvee(const TMarqueModificationSauvee&) = delete;
    TMarqueModificationSauvee& operator=(const TMarqueModificationSauvee&) = delete;

private:
    TFichier& FFichier;
    bool FModifie;
};


std::string Trim(std::string_view s)
{
    // Only spaces and tabs are removed; the carriage return is dealt with by the caller. For " a b
    // ", d = 1 and f = 3, and the 3 characters from 1 give "a b". A blank text gives an empty one.
    const size_t d = s.find_first_not_of(" \t");
    if (d == std::string_view::npos)
        return {};
    const size_t f = s.find_last_not_of(" \t");
    return std::string(s.substr(d, f - d + 1));
}

} // namespace

// ---- BaseVok.ini ----

std::optional<std::string> AnalyserBaseVokIni(std::string_view octets, std::string* raison)
{
    // Three outcomes: the value found, PasDInfo when the text is readable but has no such key, and
    // nullopt with a reason when it is malformed or too large. `raison` may be null.
    if (octets.size() > TailleMaxReglageSecurite) {
        if (raison)
            *raison = TraduireCleFormat("WinExportationBaseVokIniTropGrand", {FichierBaseVok});
        return std::nullopt;
    }
    std::string section;
    int32_t numero = 0;
    size_t debut = 0;
    // The bound includes the size itself, so an empty text is read as one empty line. Each turn
    // moves `debut` past the line feed before any `continue`, which guarantees progress; after an
    // unterminated last line it becomes size + 1 and the loop ends.
    while (debut <= octets.size()) {
        size_t fin = octets.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = octets.size();
        std::string_view ligne = octets.substr(debut, fin - debut);
        debut = fin + 1;
        ++numero;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        // A UTF-8 byte order mark would otherwise stick to the first line, and "[SectionSOLVANE]"
        // would no longer begin with a bracket.
        if (numero == 1 && ligne.substr(0, 3) == "\xEF\xBB\xBF")
            ligne.remove_prefix(3);
        // A zero byte shows that this is not a plain text file, so the whole content is refused
        // and not just the line.
        if (ligne.find('\0') != std::string_view::npos) {
            if (raison)
                *raison = TraduireCleFormat("WinExportationBaseVokIniLigne", {std::to_string(numero)});
            return std::nullopt;
        }
        const std::string texte = Trim(ligne);
        if (texte.empty() || texte[0] == ';' || texte[0] == '#')
            continue;
        if (texte[0] == '[') {
            // A lone "[" is refused here too, as its last character is also its first. The substr
            // below can therefore count on at least two characters.
            if (texte.back() != ']') {
                if (raison)
                    *raison = TraduireCleFormat("WinExportationBaseVokIniLigne", {std::to_string(numero)});
                return std::nullopt;
            }
            section = Trim(std::string_view(texte).substr(1, texte.size() - 2));
            continue;
        }
        const size_t egal = texte.find('=');
        if (egal == std::string::npos) {
            if (raison)
                *raison = TraduireCleFormat("WinExportationBaseVokIniLigne", {std::to_string(numero)});
            return std::nullopt;
        }
        auto egaux = [](std::string_view x, std::string_view y) {
            return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
                       return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
                   });
        };
        // Section and key are compared without regard to case, and the first match ends the
        // reading, so later lines are not even checked for form. "NomCompletBase=" yields an empty
        // value, which is not PasDInfo.
        if (egaux(section, SectionSolvane) && egaux(Trim(std::string_view(texte).substr(0, egal)), CleNomCompletBase)) {
            const std::string valeur = Trim(std::string_view(texte).substr(egal + 1));
            // The other product writes in its Windows page; ours may be UTF-8 already.
            return EstUnTexte(valeur) ? valeur : Windows1252VersUtf8(valeur);
        }
        if (fin == octets.size())
            break;
    }
    return std::string(PasDInfo);
}

std::optional<std::string> LireBaseVokIni(const fs::path& dossier, std::string* raison)
{
    EtatLecture etat = EtatLecture::Lu;
    const fs::path fichier = dossier / FichierBaseVok;
    const std::optional<std::string> octets = LireFichierBorne(fichier, TailleMaxReglageSecurite, &etat);
    // An absent file is an ordinary case, the folder simply having no owner yet. Any other failure
    // gives nullopt, which ExporterSolvane treats like another base's claim when it runs
    // unattended.
    if (!octets) {
        if (etat == EtatLecture::Absent)
            return std::string(PasDInfo);
        if (raison)
            *raison = TraduireCleFormat(etat == EtatLecture::TropGrand ? "WinExportationBaseVokIniTropGrand"
                                                                        : "WinExportationBaseVokIniIllisible",
                                        {fichier.string()});
        return std::nullopt;
    }
    return AnalyserBaseVokIni(*octets, raison);
}

bool EcrireBaseVokIni(const fs::path& dossier, const std::string& base)
{
    // The content is the entire file, one section with one key. For a base "/b/x" it is
    // "[SectionSOLVANE]", then "NomCompletBase=/b/x", each ended by CR LF.
    const std::string contenu =
        std::string("[") + SectionSolvane + "]\r\n" + CleNomCompletBase + "=" + Utf8VersWindows1252(base) + "\r\n";
    OptionsEcriture options;
    options.Sauvegarder = false;
    return static_cast<bool>(EcrireFichierSur(dossier / FichierBaseVok, contenu, options));
}

// ---- TExportation ----

double DateExportationParDefaut()
{
    // Today's date, brought back into the school year. With a year from day 45000 to day 45300,
    // day 45350 gives 45300 and day 44990 gives 45000. A bound of 0 or less counts as unset, and
    // floor drops any time of day from the stored bounds.
    const TypeInfosBase& infos = InfosBase();
    const double aujourdhui = Aujourdhui();
    if (infos.DateFinAnnee > 0 && aujourdhui > infos.DateFinAnnee)
        return std::floor(infos.DateFinAnnee);
    if (infos.DateDebutAnnee > 0 && aujourdhui < infos.DateDebutAnnee)
        return std::floor(infos.DateDebutAnnee);
    return aujourdhui;
}

TExportation::TExportation(uint8_t genre)
    : Genre(genre), Semaines(SemainesCourantes()), Periode(PeriodeAffichee()), DateExportation(DateExportationParDefaut())
{
}

void TExportation::DefinirEtablissement(int32_t etablissement)
{
    // Restricting makes sense only for one real establishment in a base that holds several; with a
    // single one, the filter stays off even though the number is kept. ExporterSolvane turns this
    // flag into its 0 or 1 filter.
    Etablissement = etablissement;
    RestreindreAEtablissement = etablissement != TousLesEtablissements && etablissement != AucunEtablissement &&
                                EstMultiEtablissement();
}

std::string TExportation::TitreExportation() const
{
    switch (Genre) {
    case GenreExportation::VS589: return TraduireCle("WinExportationTitreVS589");
    case GenreExportation::GEP: return TraduireCle("WinExportationTitreGEP");
    case GenreExportation::PROSEC: return TraduireCle("WinExportationTitrePROSEC");
    case GenreExportation::Solvane: return TraduireCle("WinExportationTitreSolvane");
    case GenreExportation::Charlemagne: return TraduireCle("WinExportationTitreCharlemagne");
    default: return {};
    }
}

std::string TExportation::CheminParDefaut() const
{
    const std::string base = DossierBaseCourante();
    switch (Genre) {
    case GenreExportation::GEP: {
        // A chosen establishment has its own remembered folder; otherwise the session's value
        // serves. Either is dropped for the base's folder if it no longer exists.
        const std::string dossier =
            Etablissement > 0 ? LireDossierBaseGEP(uint32_t(Etablissement)) : LireValeurSession("Base GEP");
        return DossierExiste(dossier) ? dossier : base;
    }
    case GenreExportation::Solvane: {
        const std::string dossier = LireValeurSession("Export Solvane");
        return DossierExiste(dossier) ? dossier : base;
    }
    case GenreExportation::Charlemagne: {
        // The remembered value is a file here, not a folder, so its parent is what must exist; the
        // file itself may not be there yet.
        const std::string fichier = LireValeurSession("Export Charlemagne");
        if (!fichier.empty() && DossierExiste(fs::path(fichier).parent_path().string()))
            return fichier;
        const std::string nom = EntreeFichierBase(NumeroBaseCourante).NomFichier();
        // The program's folder, as the other software looks there first.
        std::error_code e;
        // If the link cannot be read, the path comes back empty and the result is the bare file
        // name. The extension is replaced, so a base "lycee.abc" suggests "lycee.TXT".
        fs::path programme = fs::read_symlink("/proc/self/exe", e).parent_path();
        return (programme / fs::path(nom).replace_extension(".TXT")).string();
    }
    default: return base;
    }
}

bool TExportation::VerifierParametres()
{
    const TypeInfosBase& infos = InfosBase();
    // A single message is shown at the end, and a later test overwrites the text of an earlier
    // one. The warning about more than 12 hours thus gives way to a refusal.
    std::string texte;
    bool refuse = false;
    if (Genre == GenreExportation::GEP && infos.NombreHeuresParJour > 12)
        texte = TraduireCle("WinExportationAttentionCoursPlaces");
    if (Genre == GenreExportation::VS589 || Genre == GenreExportation::GEP) {
        // Durations are fractions of a day: 1/24 is one hour and 1/48 half an hour. A grid with
        // places of a quarter of an hour is refused.
        const TypeDuree place = AffecterDuree(infos.DureePlace);
        if (!DureeEgaleAReel(place, 1.0 / 24) && !DureeEgaleAReel(place, 1.0 / 48)) {
            texte = TraduireCleFormat("WinExportationGepConvertir30Ou1H", {CrLf});
            refuse = true;
        }
    }
    // Skipped after a refusal, so that the message on the length of the places is not replaced.
    if (Genre == GenreExportation::VS589 && !refuse) {
        std::string raison;
        if (!GrilleCompatibleTEV(&raison)) {
            texte = raison;
            refuse = true;
        }
    }
    if (Genre == GenreExportation::GEP || Genre == GenreExportation::PROSEC) {
        XiPositionGuard garde(cadre::Handle(TableEtablissement));
        // Moves the table to the chosen establishment, since the article read next is the current
        // one. With no positive number, the record already current is used.
        if (Etablissement > 0)
            ChercherEtablissement(uint32_t(Etablissement));
        const auto* e = cadre::Article<TEtablissement>(TableEtablissement);
        // No current establishment gives the date 0, the same as files that were never dated, and
        // so ends in a refusal.
        const double date = e != nullptr ? e->DateFichiersGEP : 0;
        if (date == 0 || (infos.VersionGEP != 5 && infos.VersionGEP != 7)) {
            const std::string logiciel = NomLogicielGestion(0);
            texte = TraduireCleFormat("WinExportationGEPDonneesNonConformes", {logiciel, CrLf, logiciel});
            refuse = true;
        }
    }
    // A warning alone informs; a refusal of the export is an error.
    if (!texte.empty())
        MessageExportation(texte, {}, refuse ? GenreMessage::Alerte : 0);
    return !refuse;
}

void TExportation::ReglerDomaine()
{
    // These two kinds cover the whole year whatever is displayed; the others keep the weeks and
    // period taken at construction.
    if (Genre == GenreExportation::GEP || Genre == GenreExportation::Solvane) {
        Semaines = TypeDomaineHebdomadaire::Toutes();
        Periode = PeriodeDIdent(IdentPeriodeAnneeComplete());
    }
}

bool TExportation::ChoisirDestination()
{
    // Set before the hook runs, because the hook receives this object and may read it.
    PlusieursPeriodes = NombrePeriodes() >= 2;
    const auto& choisir = CrochetsDeLExportation().ChoisirDestination;
    // Without a registered hook the choice fails, and an accepted choice that leaves the
    // destination empty counts as a cancellation.
    return choisir && choisir(*this) && !Destination.empty();
}

bool TExportation::Executer(bool interactif)
{
    if (!VerifierParametres())
        return false;
    // Comes before the destination is asked for, so the hook sees the final period and what the
    // user changes there is not overwritten.
    ReglerDomaine();
    if (Destination.empty() && !ChoisirDestination())
        return false;
    switch (Genre) {
    case GenreExportation::VS589: return ExporterVS589();
    case GenreExportation::GEP:
    case GenreExportation::PROSEC: return ExporterGEP();
    case GenreExportation::Solvane: return ExporterSolvane(interactif);
    case GenreExportation::Charlemagne: return ExporterCharlemagne();
    default: return false;
    }
}

bool TExportation::ExporterVS589()
{
    // Declared first, hence destroyed last: the displayed period's marks and the course
    // preparation are undone before the modified mark is put back. Moved lower, it would miss
    // changes made by those destructors.
    TMarqueModificationSauvee marque;
    TPreparationCoursExport preparation(nullptr);
    // The courses of the exported period, the displayed one's put back after.
    struct TPeriodeRemise {
        ~TPeriodeRemise() { CalculerCoursDansDomaine(); }
    } remise;
    // Must precede the checks, which read the DansDomaine mark of each course.
    CalculerCoursDansDomainePourPeriode(Periode);
    if (const std::string cle = VerifierDonneesVS589(Semaines); !cle.empty()) {
        MessageExportation(TraduireCle(cle), TraduireCle("WinExportationExportationImpossible"), GenreMessage::Alerte);
        return false;
    }
    TResultatTEV resultat;
    ExecuterSousPatience2(TraduireCle("WinExportationRelationsMatieresExportBaseVS589EnCours"),
                          [&] { resultat = EcrireFichiersTEV(Destination); });
    if (!resultat.Reussi)
        MessageExportation(resultat.Message, TraduireCle("WinExportationExportationImpossible"), GenreMessage::Alerte);
    return resultat.Reussi;
}

bool TExportation::ExporterGEP()
{
    XiPositionGuard garde(cadre::Handle(TableEtablissement));
    if (Etablissement > 0)
        ChercherEtablissement(uint32_t(Etablissement));
    // The doubt about subjects is only announced; the files are written whatever it finds. PROSEC
    // does not get this check.
    if (Genre == GenreExportation::GEP && !MatieresMEFCoherentes()) {
        const std::string logiciel = NomLogicielGestion(0);
        MessageExportation(TraduireCleFormat("WinExportationAvertissementExportGEPMatiereMEF", {logiciel}) + CrLf +
                               TraduireCleFormat("WinExportationAvertissementExportGEPMatiereMEF2", {logiciel}),
                           {}, 3);
    }
    return EcrireFichiersEVS(Genre, Destination, Periode).Reussi;
}

bool TExportation::ExporterCharlemagne()
{
    TMarqueModificationSauvee marque;
    return ExporterFichierTexte(Destination, Periode).Reussi;
}

bool TExportation::ExporterSolvane(bool interactif)
{
    TFichier& fichier = EntreeFichierBase(NumeroBaseCourante);
    // Read before anything is touched, to tell at the end whether the base already had unsaved
    // changes.
    const bool modifie = fichier.Modifie();
    // `desactiver` carries the user's refusal out of the block below. The option is changed only
    // after the block has closed, when the trial and the guards are finished, so that this change
    // is not made inside the trial.
    bool desactiver = false, reussi = false;
    {
        ToutesLesTablesGuard positions;
        TEssaiBase essai;
        if (!essai.Actif()) {
            MessageExportation(TraduireCle("WinExportationSolvaneImpossibleMaintenant"),
                               TraduireCle("WinExportationExportationImpossible"), GenreMessage::Alerte);
            return false;
        }
        TDomaineAfficheRemis domaine;
        const std::string base = CheminBaseCourante();
        std::string raison;
        const std::optional<std::string> lue = LireBaseVokIni(Destination, &raison);
        const bool automatique = InfosBase().ExportationAutoSolvane[0] != 0;
        // The question is asked only in an unattended automatic export, when the file is
        // unreadable or names another base. With "/b/x" in the file and "/b/y" as the base it is
        // asked; with PasDInfo or "/b/y" it is not. An interactive export takes the folder over
        // without asking.
        if (!interactif && automatique && (!lue || (*lue != PasDInfo && *lue != base))) {
            const int32_t reponse = AfficherMessage(
                true,
                TraduireCleFormat("WinExportation/MessagePourChangerActivation", {lue ? *lue : raison, base}),
                TraduireCle("WinExportation/TitrePourChangerActivation"), true, 0,
                BoutonsMessage::Oui | BoutonsMessage::Non, 1);
            // Any answer but Yes switches the automatic export off, closing the window included if
            // that is reported as something else than Yes.
            desactiver = reponse != ResultatMessage::Oui;
        }
        if (!desactiver) {
            // The folder is claimed before the tables are generated, and a failure here stops the
            // export before any course is marked.
            if (!EcrireBaseVokIni(Destination, base)) {
                MessageExportation(TraduireCleFormat("WinExportationBaseVokIniEcriture",
                                                     {(fs::path(Destination) / FichierBaseVok).string()}),
                                   TraduireCle("WinExportationExportationImpossible"), GenreMessage::Alerte);
                return false;
            }
            XiPositionGuard garde(cadre::Handle(TableEtablissement));
            if (Etablissement > 0)
                ChercherEtablissement(uint32_t(Etablissement));
            const uint8_t filtre = RestreindreAEtablissement ? 1 : 0;
            TPreparationCoursExport preparation(&filtre);
            MarquerCoursExportSolvane();
            // PeriodeChoisie and SemainesCourantes give access to shared state, changed here for
            // the whole year. `domaine`, declared earlier, lives until the block ends and so
            // outlasts the export. The course marks are recalculated after both are set.
            PeriodeChoisie() = PeriodeDIdent(IdentPeriodeAnneeComplete());
            SemainesCourantes() = TypeDomaineHebdomadaire::Toutes();
            CalculerCoursDansDomainePourPeriode(PeriodeChoisie());
            const std::string libelle =
                EstMultiEtablissement() && Etablissement > 0 ? LibelleEtablissementCourant() : std::string();
            TResultatExportDBase resultat;
            ExecuterSousPatience2(
                " " + TraduireCleFormat("WinExportationRelationsMatieresGenerationBaseNotesEnCours", {libelle}),
                [&] { resultat = ExporterBaseEnDBase(filtre, DateExportation, Destination); });
            reussi = resultat.Reussi;
            if (!reussi)
                MessageExportation(TraduireCleFormat("WinExportationSolvaneEchec", {resultat.Fichier, resultat.Message}),
                                   TraduireCle("WinExportationExportationImpossible"), GenreMessage::Alerte);
        }
    }
    // Here the change is meant to last, so the base is marked as modified and saved. Nothing has
    // been exported in this case and the method returns false.
    if (desactiver) {
        InfosBase().ExportationAutoSolvane[0] = 0;
        MarquerBaseModifiee();
        // The user's save road: nothing written in consultation, nor for a base that has no name yet.
        EnregistrerBase(true);
    } else if (!modifie) {
        // The marks and period changes made for the export must not make the user save a base that
        // was unchanged.
        fichier.SetModifie(false);
    }
    RafraichirApresChangementPeriode();
    return reussi;
}

// ---- entries ----

void ExporterVers(uint8_t genre, int32_t etablissement, bool interactif)
{
    // AucunEtablissement is replaced by the default establishment before the object is set up;
    // TousLesEtablissements passes through unchanged.
    TExportation exportation(genre);
    exportation.DefinirEtablissement(etablissement == AucunEtablissement ? int32_t(EtablissementParDefaut())
                                                                          : etablissement);
    exportation.Executer(interactif);
}

void ExporterVersSolvaneSansDialogue(int32_t etablissement, const std::string& dossier)
{
    // A missing folder ends the call without a message. With the destination already set, Executer
    // does not call the choice hook, and `false` enables the check on the base that claimed the
    // folder.
    if (!DossierExiste(dossier))
        return;
    TExportation exportation(GenreExportation::Solvane);
    exportation.DefinirEtablissement(etablissement);
    exportation.Destination = dossier;
    exportation.Executer(false);
}

CrochetsExportation& CrochetsDeLExportation()
{
    // Built on the first call and shared by all callers, so hooks can be registered at start-up
    // without depending on the order in which global objects are initialised.
    static CrochetsExportation crochets;
    return crochets;
}

void InscrireExportation()
{
    TTraceurParDefaut::Traceur().EcrireLigne("Initialisation du module Exportation.");
}

/*
 * Reads a folder of GEP DBF files into the base's GEP tables, and the teacher files into staging
 * tables. ConstruireGrapheFichiersGEP turns the run's genre and mode into a graph of data
 * elements, files and links; LireFichiersGEP then takes a copy of the base, checks the file dates
 * and walks that graph, so that a file is read after those it leans on. Each file goes through
 * LireEnregistrementsGEP, which calls its reader once for each record. The readers share the
 * TLectureGEP state (version, mode, files present, code maps, warnings) and work on the tables'
 * current records, which is why numbers are noted right after a search. An unreadable number
 * normally costs one record, while a faulty file ends the run and the base is put back.
 */
#include "exchange/gep/import/gepdedbf.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "exchange/DBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "exchange/gep/tables/WinConstanteGEP.h"
#include "exchange/gep/tables/WinDisciplineGEP.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMEFStat4GEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinModaliteGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinSalleGEP.h"
#include "exchange/gep/tables/WinServiceGEP.h"
#include "forecast/tables/WinAHE.h"
#include "datafile/NetBase.h"
#include "datafile/BaseCourante.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Exception.h"
#include "framework/files/Disque.h"
#include "framework/files/Registre.h"
#include "framework/base/DateUtils.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/records/Civilites.h"
#include "model/records/OperationsEleves.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/NomenclaturesProfesseurs.h"
#include "model/records/TablesReference.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "settings/InfosBase.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/Eleves.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <tuple>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace gep_de_dbf {

// A field whose number does not parse: the record is skipped.
struct ChampGEPIllisible {
    // The field's name, which LireEnregistrementsGEP puts in the warning beside the file and the
    // record number.
    std::string Champ;
};

std::string SansBlancsFin(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

std::string SansBlancs(std::string s)
{
    s = SansBlancsFin(std::move(s));
    // A text made of blanks alone is already empty at this point, so nothing is found and an empty
    // string comes back.
    const size_t debut = s.find_first_not_of(" \t");
    return debut == std::string::npos ? std::string() : s.substr(debut);
}

std::string Majuscules(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A missing field reads as empty: the older generations of files lack the optional ones.
std::string Texte(TFichierDBase& f, const char* champ)
{
    std::string t;
    if (DBaseChamp(f, champ) != nullptr)
        DBaseLireChaine(f, champ, t);
    return t;
}

// A number or date field: 0 when the file has no such field or for a value that is not finite; a value that does
// not parse names its field.
double ValeurGEP(TFichierDBase& f, const char* champ, void (*lire)(TFichierDBase&, const std::string&, double&))
{
    double v = 0;
    if (DBaseChamp(f, champ) == nullptr)
        return 0;
    try {
        lire(f, champ, v);
    } catch (const EConvertError&) {
        // The conversion error becomes the type that LireEnregistrementsGEP catches for one
        // record; left as it was, it would climb to LireFichiersGEP and end the whole run.
        throw ChampGEPIllisible{champ};
    }
    return std::isfinite(v) ? v : 0;
}

double Nombre(TFichierDBase& f, const char* champ)
{
    return ValeurGEP(f, champ, DBaseLireNombre);
}

// Truncated toward zero, within the 32-bit range.
int32_t Tronque(double v)
{
    // Written as a negation so that a value that is not a number fails it too. The test comes
    // before the cast because converting a double outside the range is undefined. 27.9 gives 27,
    // -2.7 gives -2, and 3000000000 gives 0.
    if (!(v > -2147483648.0 && v < 2147483648.0))
        return 0;
    return int32_t(v);
}

int32_t EntierDe(const std::string& brut, const char* champ)
{
    const std::string t = SansBlancs(brut);
    if (t.empty())
        return 0;
    // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over by hand:
    // "+12" gives 12.
    const char* debut = t.data() + (t[0] == '+' ? 1 : 0);
    int32_t v = 0;
    const auto [fin, erreur] = std::from_chars(debut, t.data() + t.size(), v);
    // The whole text has to be consumed: "12,5" stops at the comma and is refused, and so is a
    // number too large for 32 bits.
    if (erreur != std::errc() || fin != t.data() + t.size())
        throw ChampGEPIllisible{champ};
    return v;
}

// An agent number: an empty text is no number either.
int32_t NumeroAgent(const std::string& brut)
{
    // EntierDe would turn an empty text into 0 and the row would be filed under agent 0; throwing
    // makes the caller's record be skipped instead.
    if (SansBlancs(brut).empty())
        throw ChampGEPIllisible{"NUMAGT"};
    return EntierDe(brut, "NUMAGT");
}

// A text field read as an integer; empty gives 0.
int32_t Entier(TFichierDBase& f, const char* champ) { return EntierDe(Texte(f, champ), champ); }

// Versions 4 to 7 are read without the subjects' MATICO numbers, a division's head teacher, a
// service's agent number and its MENHCO hours, whatever the file holds.
bool VersionSansMatricules(const TLectureGEP& l) { return l.Version >= 4 && l.Version <= 7; }
// Version 6 is not in this list, so the MEF fields MEFCOD and MEFLCF_RAT are still read for it,
// though VersionSansMatricules covers it.
bool VersionSansOptions(const TLectureGEP& l) { return l.Version == 4 || l.Version == 5 || l.Version == 7; }
// Mode values are single bits; the two student runs, 16 and 32, are tested together here, while
// other places compare the whole value.
bool ModeEleves(const TLectureGEP& l) { return (l.Mode & (16 | 32)) != 0; }

// The name of an element in the student runs' "F_" form.
std::string Element(const TLectureGEP& l, const char* code)
{
    return std::string(ModeEleves(l) ? "F_" : "X_") + code + ".DBF";
}

// A class code: trailing blanks removed, leading ones kept only when the rule says so.
std::string CodeClasse(TLectureGEP& l, TFichierDBase& f, const char* champ)
{
    const bool garder = CodeClasseAvecBlancsDeTete(l.Mode);
    // DBaseSupprimerEspaces is a global that every text read obeys. Its former value is kept here
    // and put back on the normal path and on an exception alike, or all later fields would keep
    // their leading blanks.
    const bool avant = DBaseSupprimerEspaces;
    if (garder)
        DBaseSupprimerEspaces = false;
    std::string code;
    try {
        code = Texte(f, champ);
    } catch (...) {
        DBaseSupprimerEspaces = avant;
        throw;
    }
    DBaseSupprimerEspaces = avant;
    return SansBlancsFin(code);
}

uint32_t Courant(const cadre::Table& t) { return XiNumeroCourant(cadre::Handle(t)); }

template <class T>
T& Travail(const cadre::Table& t)
{
    // The work record is one piece of memory that each search refills: a reference from here shows
    // another record after the next search in the same table. The pointer is not tested, so the
    // table has to be open.
    return *cadre::Article<T>(t);
}

// The records of a table whose 32-bit field holds `valeur`, deleted from the last.
void SupprimerOu(const cadre::Table& t, uint16_t membre, uint32_t valeur)
{
    // The numbers are collected first, so no record goes while the index is being walked. `membre`
    // is a byte offset and has to be that of a 32-bit field.
    std::vector<uint32_t> numeros;
    for (uint32_t n : cadre::NumerosDansIndex(t, 1))
        if (cadre::SurArticle(t, n, false, [&](void* a) { return cadre::Lire32(a, membre) == valeur; }))
            numeros.push_back(n);
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
        cadre::Supprimer(t, *it, true);
}

uint8_t ModaliteElection(const TLectureGEP& l, TFichierDBase& f)
{
    // PRGELE is consulted for versions 5 and 7 alone. Elsewhere the modality is 0, the same value
    // as for an empty or unknown letter; an "o" is raised to "O" and gives 2.
    if (l.Version != 5 && l.Version != 7)
        return 0;
    const std::string t = Majuscules(Texte(f, "PRGELE"));
    return t.empty() ? 0 : ModaliteElectionDeLettre(t[0]);
}

// ---- The souple look-ups' maps.

template <class T>
TLectureGEP::CarteCodes& Carte(TLectureGEP::CarteCodes& carte, const cadre::Table& table, bool divisions)
{
    // A map describes one establishment. It is built at the first inexact search, kept while the
    // same establishment stays current, and thrown away and rebuilt when another one takes its
    // place.
    const uint32_t e = EtablissementCourant();
    if (carte.Construite && carte.Etablissement == e)
        return carte;
    carte = {};
    carte.Construite = true;
    carte.Etablissement = e;
    for (uint32_t n : cadre::NumerosDansIndex(table, 1))
        cadre::SurArticle(table, n, 0, [&](void* a) {
            const T& r = *static_cast<T*>(a);
            bool partie = false;
            // Lets one function serve both record types: a type without a Partie member compiles
            // to `partie` staying false.
            if constexpr (requires { r.Partie; })
                partie = r.Partie != 0;
            // Keys lose their blanks on both sides, so a stored " 6A" is reachable as "6A". When
            // two names become equal that way, emplace keeps the first one met.
            if (r.Etablissement == e && !(divisions && partie))
                carte.Numeros.emplace(SansBlancs(cadre::LireTexte(a, offsetof(T, Nom), sizeof r.Nom)), n);
            return 0;
        });
    return carte;
}

void Noter(TLectureGEP::CarteCodes& carte, const std::string& code, uint32_t n)
{
    // Adds a new record to a map that already exists. Before the map is built there is nothing to
    // do, since Carte will read the record from the table, and a map of another establishment
    // would be rebuilt anyway.
    if (carte.Construite && carte.Etablissement == EtablissementCourant())
        carte.Numeros.emplace(SansBlancs(code), n);
}

template <class T, class Exact>
bool ChercherSouple(TLectureGEP::CarteCodes& carte, const cadre::Table& table, bool divisions, std::string_view code,
                    Exact exact)
{
    // Three tries, the strictest first: the code as written, then the map of trimmed names, then
    // the trimmed code. Looking for "6A" finds a stored " 6A" by the map; looking for " 6A" finds
    // a stored "6A" by the last try.
    const std::string c(code);
    if (exact(c))
        return true;
    const auto& numeros = Carte<T>(carte, table, divisions).Numeros;
    const auto it = numeros.find(c.substr(0, 16));
    // The map gives a number only; reading the record makes it current, as the exact search does,
    // and a number that can no longer be read falls through to the last try.
    if (it != numeros.end() && XiLireArticle(cadre::Handle(table), it->second))
        return true;
    return exact(SansBlancs(c));
}

// ---- Readers.

void LireUAA(TLectureGEP& l, TFichierDBase& f)
{
    void* h = cadre::Handle(TableEtablissement);
    // The modifications below act on the current establishment, so it is searched for even though
    // its number is known.
    if (h == nullptr || !ChercherEtablissement(EtablissementCourant()))
        return;
    auto& e = Travail<TEtablissement>(TableEtablissement);
    const std::string rne = Texte(f, "UAARNE");
    // Mode 4 takes the RNE from the file and mode 64 ignores a difference. In the other modes a
    // file with another RNE belongs to another establishment: the record is written back with its
    // own values and the row goes no further.
    if (l.Mode == 4)
        cadre::PoserTexte(&e, offsetof(TEtablissement, NumeroRNE), sizeof e.NumeroRNE, rne);
    else if (l.Mode != 64 && rne != cadre::LireTexte(&e, offsetof(TEtablissement, NumeroRNE), sizeof e.NumeroRNE)) {
        XiModifier(h);
        return;
    }
    // A file without the name leaves the establishment its own rather than none.
    if (const std::string nom = Texte(f, "UAADNC"); !SansBlancs(nom).empty())
        cadre::PoserTexte(&e, offsetof(TEtablissement, Nom), sizeof e.Nom, nom);
    cadre::PoserTexte(&e, offsetof(TEtablissement, Academie), sizeof e.Academie, Texte(f, "UAALACA"));
    cadre::PoserTexte(&e, offsetof(TEtablissement, Adresse), sizeof e.Adresse, Texte(f, "UAAADR"));
    cadre::PoserTexte(&e, offsetof(TEtablissement, CP), sizeof e.CP, Texte(f, "UAACPL"));
    cadre::PoserTexte(&e, offsetof(TEtablissement, Ville), sizeof e.Ville, Texte(f, "UAALDS"));
    cadre::PoserTexte(&e, offsetof(TEtablissement, TelSecretariat), sizeof e.TelSecretariat, Texte(f, "UAATEL"));
    XiModifier(h);
}

void LireUAM(TLectureGEP&, TFichierDBase& f)
{
    // Cut before the search as well as before the creation: a longer label would otherwise be
    // stored in 25 characters and not be found again by its full text.
    const std::string libelle = Texte(f, "UAADNP").substr(0, 25);
    if (!ChercherGenreEtablissementParLibelle(libelle) &&
        !cadre::Creer(TableGenreEtablissement, [&](void* a) { cadre::PoserTexte(a, MembreLibelle25, 26, libelle); }))
        return;
    const uint32_t genre = Courant(TableGenreEtablissement);
    ModifierGenreEtablissement(EtablissementCourant(), genre);
}

void LireCST(TLectureGEP&, TFichierDBase& f)
{
    // The constants are read for the main establishment alone; with another one current, the rows
    // are passed over.
    if (!EstEtablissementPrincipalCourant())
        return;
    cadre::InitialiserCourant(TableConstanteGEP);
    auto& c = Travail<TConstanteGEP>(TableConstanteGEP);
    c.CSTSEM = Tronque(Nombre(f, "CSTSEM"));
    c.CSTDEB = Entier(f, "CSTDEB");
    c.CSTDUR = Entier(f, "CSTDUR");
    char nom[8];
    // There are 25 CSTS fields but 24 CSTD fields, so the last pair has no CSTD from the file.
    // Field numbers start at 1 and the array at 0: CSTS03 and CSTD03 fill Paires[2].
    for (int i = 1; i <= 25; ++i) {
        std::snprintf(nom, sizeof nom, "CSTS%02d", i);
        c.Paires[i - 1].CSTS = Entier(f, nom);
        if (i <= 24) {
            std::snprintf(nom, sizeof nom, "CSTD%02d", i);
            c.Paires[i - 1].CSTD = Tronque(Nombre(f, nom));
        }
    }
    AjouterConstanteGEP();
}

// The subjects' numbers come from the file when its generation writes them, and only then: a file without
// MATICO numbers them as the newer generations do, or every subject would share the empty number.
bool MatriculesDuFichier(const TLectureGEP& l, const TFichierDBase& f)
{
    return !VersionSansMatricules(l) && DBaseChamp(f, "MATICO") != nullptr;
}

void LireXTMT(TLectureGEP& l, TFichierDBase& f)
{
    const uint32_t e = EtablissementCourant();
    // Without numbers in the file, the subject takes the count of subjects plus one: after 12
    // subjects the next is "13".
    const std::string matricule =
        MatriculesDuFichier(l, f) ? Texte(f, "MATICO") : std::to_string(NombreMatieresGEP() + 1);
    const std::string code = SansBlancs(Texte(f, "MATIMN"));
    const std::string libelle = SansBlancs(Texte(f, "MATILC"));
    const std::string libelleLong = Texte(f, "MATILL");
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante(matricule, code, libelle, libelleLong);
    Travail<TMatiereGEP>(TableMatiereGEP).Etablissement = e;
    // When the addition is refused, the subject is looked up by its code and completed instead.
    if (AjouterMatiereGEP() || !ChercherMatiereGEPParCode(e, code))
        return;
    // An existing subject takes a number that came from the file, but keeps its own rather than a
    // counted one, which was worked out for a new record.
    if (MatriculesDuFichier(l, f))
        ModifierMatriculeMatiereGEP(matricule);
    ModifierLibelleMatiereGEP(libelle);
    ModifierLibelleLongMatiereGEP(libelleLong);
}

void LireFTMT(TLectureGEP& l, TFichierDBase& f)
{
    const uint32_t e = EtablissementCourant();
    // The number is tried first when the file has one, then the code. The row completes a subject
    // that is already there and adds none, so the main subject file has to be read before.
    const bool trouvee = (MatriculesDuFichier(l, f) && ChercherMatiereGEPParMatricule(e, Texte(f, "MATICO"))) ||
                         ChercherMatiereGEPParCode(e, SansBlancs(Texte(f, "MATIMN")));
    if (trouvee)
        ModifierETPMatiereGEP(Majuscules(Texte(f, "MATETP")) == "O");
}

void LireALT(TLectureGEP& l, TFichierDBase& f)
{
    cadre::InitialiserCourant(TableAlternanceGEP);
    auto& a = Travail<TAlternanceGEP>(TableAlternanceGEP);
    cadre::PoserTexte(&a, offsetof(TAlternanceGEP, ALTCOD), sizeof a.ALTCOD, Texte(f, "ALTCOD"));
    a.ALTNUM = Tronque(Nombre(f, "ALTNUM"));
    if (!VersionSansOptions(l) && l.Version != 4)
        cadre::PoserTexte(&a, offsetof(TAlternanceGEP, ALTCOF), sizeof a.ALTCOF, Texte(f, "ALTCOF"));
    cadre::PoserTexte(&a, offsetof(TAlternanceGEP, ALTLIC), sizeof a.ALTLIC, Texte(f, "ALTLIC"));
    cadre::PoserTexte(&a, offsetof(TAlternanceGEP, ALTLIL), sizeof a.ALTLIL, Texte(f, "ALTLIL"));
    AjouterAlternanceGEP();
}

// Cut to two characters, as ConstruireService cuts the same field before it looks the modality up.
void LireTMC(TLectureGEP&, TFichierDBase& f) { CreerModaliteGEP(Texte(f, "MOCOCO").substr(0, 2)); }

int32_t Sexe(const std::string& civilite)
{
    if (civilite.size() < 2)
        return 0;
    // The second letter decides, in either case: "Mlle" gives 3, "Mme" gives 2, and "M." gives 1
    // like any other second character. A text shorter than two characters gives 0.
    const char c = char(std::toupper(static_cast<unsigned char>(civilite[1])));
    return c == 'L' ? 3 : c == 'M' ? 2 : 1;
}

void LireIND(TLectureGEP& l, TFichierDBase& f)
{
    InitialiserProfesseurGEP();
    FixerIdentiteProfesseurGEPCourant(Texte(f, "NUMIND"), Texte(f, "AINOMU"), Texte(f, "AIPREN"));
    auto& p = Travail<TProfesseurGEP>(TableProfesseurGEP);
    p.Etablissement = EtablissementCourant();
    // AIABRE is read for genre 4 alone; for the others the abbreviation keeps the value the
    // initialisation gave it.
    if (l.Genre == 4)
        cadre::PoserTexte(&p, offsetof(TProfesseurGEP, Abreviation), sizeof p.Abreviation, Texte(f, "AIABRE"));
    p.Sexe = Sexe(Texte(f, "AICIVI"));
    // When the addition is refused nothing more is done: unlike the divisions, a teacher already
    // there is not looked up and updated.
    AjouterProfesseurGEPCourant();
}

int32_t PremierNonNul(TFichierDBase& f, std::initializer_list<const char*> champs)
{
    // The order of the list is the order of preference. With DIVEFCO at 0 and DIVEFDC at 27 the
    // result is 27; a field the file lacks reads as 0 and is passed over too.
    for (const char* c : champs)
        if (const int32_t v = Tronque(Nombre(f, c)); v != 0)
            return v;
    return 0;
}

// The establishment, head count and ANFF a division's or group's work record takes from its file.
template <class T>
void PoserStructureGEP(T& t, uint32_t etablissement, int32_t effectif, const std::string& anff)
{
    t.Etablissement = etablissement;
    t.Effectif = effectif;
    cadre::PoserTexte(&t, offsetof(T, ANFF), sizeof t.ANFF, anff);
}

void LireDIV(TLectureGEP& l, TFichierDBase& f)
{
    const uint32_t e = EtablissementCourant();
    const std::string code = CodeClasse(l, f, "DIVCOD");
    const int32_t effectif = PremierNonNul(f, {"DIVEFCO", "DIVEFDC", "DIVEFPR"});
    const std::string anff = l.Genre == 4 ? Texte(f, "DIVANFF") : std::string();
    // Stays 0 for versions 4 to 7 and for a teacher who is not found. An existing division then
    // has its head teacher set to 0 by the update below.
    uint32_t principal = 0;
    if (!VersionSansMatricules(l) && ChercherProfesseurGEPParNumero(e, Texte(f, "NUMIND")))
        principal = Courant(TableProfesseurGEP);
    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante(code);
    auto& d = Travail<TDivisionGEP>(TableDivisionGEP);
    PoserStructureGEP(d, e, effectif, anff);
    d.ProfPrincipal = principal;
    if (AjouterDivisionGEPCourante()) {
        // A division added during the run has to enter the code map, or a later file that writes
        // its code with other blanks would miss it.
        Noter(l.Divisions, code, Courant(TableDivisionGEP));
        return;
    }
    if (!ChercherDivisionGEP(e, false, code))
        return;
    const uint32_t division = Courant(TableDivisionGEP);
    ModifierEffectifDivisionGEPCourante(effectif);
    ModifierANFFDivisionGEPCourante(anff);
    ModifierProfPrincipalDivisionGEPCourante(principal);
    // The division's MEF links go only when the file that recreates them is part of this run;
    // otherwise they would be lost with nothing to replace them.
    if (l.Present(Element(l, "DAF")))
        SupprimerOu(TableRelationDivisionMEFGEP, offsetof(TRelationDivisionMEFGEP, DivisionGEP), division);
    // The same rule for its parts, which LireGPD creates again. They are gathered before the
    // deletions, and each is checked at its turn, since it may have gone and the division itself
    // must stay.
    if (l.Present(Element(l, "GPD"))) {
        std::vector<uint32_t> parties;
        PourChaquePartieDeDivisionGEP(division, [&] {
            parties.push_back(Courant(TableDivisionGEP));
            return false;
        });
        for (uint32_t p : parties)
            if (p != division && cadre::Existe(TableDivisionGEP, p))
                cadre::Supprimer(TableDivisionGEP, p, true);
    }
}

void LireGRO(TLectureGEP& l, TFichierDBase& f)
{
    const uint32_t e = EtablissementCourant();
    const std::string code = SansBlancsFin(Texte(f, "GROCOD"));
    int32_t effectif = 0;
    std::string anff;
    // Genre 4 has its own head count and ANFF fields. The other genres take the first count that
    // is not zero and leave ANFF empty, which also empties it on an existing group.
    if (l.Genre == 4) {
        effectif = Tronque(Nombre(f, "GROEFF"));
        anff = Texte(f, "GROANFF");
    } else
        effectif = PremierNonNul(f, {"GROEFCO", "GROEFDC", "GROEFPR"});
    InitialiserGroupeGEPCourant();
    auto& g = Travail<TGroupeGEP>(TableGroupeGEP);
    cadre::PoserTexte(&g, offsetof(TGroupeGEP, Nom), sizeof g.Nom, code);
    PoserStructureGEP(g, e, effectif, anff);
    if (AjouterGroupeGEPCourant()) {
        Noter(l.Groupes, code, Courant(TableGroupeGEP));
        return;
    }
    if (!ChercherGroupeGEP(e, code))
        return;
    const uint32_t groupe = Courant(TableGroupeGEP);
    ModifierEffectifGroupeGEPCourant(effectif);
    ModifierANFFGroupeGEPCourant(anff);
    // The student links come from F_EAG.DBF in every mode, whereas the division links file changes
    // its prefix with the mode. Each set of links is deleted only when its file will fill it
    // again.
    if (l.Present("F_EAG.DBF"))
        SupprimerOu(TableRelationGroupeEleveGEP, offsetof(TRelationGroupeEleveGEP, GroupeGEP), groupe);
    if (l.Present(Element(l, "GPD")))
        SupprimerOu(TableRelationGroupeDivisionGEP, offsetof(TRelationGroupeDivisionGEP, GroupeGEP), groupe);
}

void LireGPD(TLectureGEP& l, TFichierDBase& f)
{
    const uint32_t e = EtablissementCourant();
    const int32_t effectif =
        l.Genre == 4 ? Tronque(Nombre(f, "DIVEFF")) : PremierNonNul(f, {"GPDEFCO", "GPDEFDC", "GPDEFPR"});
    const std::string codeGroupe = SansBlancsFin(Texte(f, "GROCOD"));
    // A group that is missing is created from its code alone; this row's head count belongs to the
    // part, not to the group.
    if (!ChercherGroupeGEPSouple(l, codeGroupe)) {
        if (!CreerGroupeGEP(e, codeGroupe))
            return;
        Noter(l.Groupes, codeGroupe, Courant(TableGroupeGEP));
    }
    const uint32_t groupe = Courant(TableGroupeGEP);
    // A division, unlike a group, is not created here: the row is dropped when its code is
    // unknown.
    if (!ChercherDivisionGEPSouple(l, CodeClasse(l, f, "DIVCOD")))
        return;
    const uint32_t classe = Courant(TableDivisionGEP);
    // The division just found is still in the work record and serves as the model of its part: the
    // establishment and the other fields carry over, and only the three set below change. Its
    // number is noted first because the addition makes the part current.
    auto& d = Travail<TDivisionGEP>(TableDivisionGEP);
    // The part's name joins both codes within 16 characters: "6A" and "GR1" give "6A GR1", while
    // "TERMSTMG" and "TSTMG-GR1" give "TERMSTMG TSTMG-G". It has to be composed before the
    // division's name is overwritten in the same record.
    const std::string code =
        (cadre::LireTexte(&d, offsetof(TDivisionGEP, Nom), sizeof d.Nom) + " " + codeGroupe).substr(0, 16);
    d.Partie = 1;
    cadre::PoserTexte(&d, offsetof(TDivisionGEP, Nom), sizeof d.Nom, code);
    d.Effectif = effectif;
    // A refused addition is not a failure when a part of that name is there already: that part is
    // taken and linked instead.
    if (!AjouterDivisionGEPCourante() && !ChercherDivisionGEP(e, true, code))
        return;
    const uint32_t partie = Courant(TableDivisionGEP);
    // One table holds both kinds of link, told apart by the first argument: false ties the
    // division to its part, true ties the group to the same part.
    CreerRelationGroupeDivisionGEP(false, classe, partie);
    CreerRelationGroupeDivisionGEP(true, groupe, partie);
}

// Cut to four characters, the length to which LireMEF cuts MEFSTAT4 before it searches here.
void LireTIH(TLectureGEP&, TFichierDBase& f) { CreerMEFStat4GEP(Texte(f, "MEFST4").substr(0, 4)); }

void LireMEF(TLectureGEP& l, TFichierDBase& f)
{
    const std::string code = Texte(f, "MEFLCF"), code2 = Texte(f, "MEFLCM");
    const std::string matricule = VersionSansOptions(l) ? std::string() : Texte(f, "MEFCOD");
    const std::string libelle = VersionSansOptions(l) ? std::string() : Texte(f, "MEFLCF_RAT");
    const std::string libelleLong = Texte(f, "MEFLLF");
    std::string stat4;
    if (!ModeEleves(l)) {
        stat4 = Texte(f, "MEFSTAT4").substr(0, 4);
        // A code that is not in the table is dropped rather than stored as a dangling reference.
        // X_TIH.DBF therefore has to come before X_MEF.DBF, an order the variants' element lists
        // give.
        if (!stat4.empty() && !ChercherMEFStat4GEPParCode(stat4))
            stat4.clear();
    }
    InitialiserMEFGEP();
    FixerCodesMEFGEP(code, code2);
    auto& m = Travail<TMEFGEP>(TableMEFGEP);
    cadre::PoserTexte(&m, offsetof(TMEFGEP, Matricule), sizeof m.Matricule, matricule);
    cadre::PoserTexte(&m, offsetof(TMEFGEP, Libelle), sizeof m.Libelle, libelle);
    cadre::PoserTexte(&m, offsetof(TMEFGEP, LibelleLong), sizeof m.LibelleLong, libelleLong);
    cadre::PoserTexte(&m, offsetof(TMEFGEP, CodeMEFStat4), sizeof m.CodeMEFStat4, stat4);
    // The two codes together identify a MEF. When they exist already, the remaining fields are
    // brought up to date one by one.
    if (AjouterMEFGEP() || !ChercherMEFGEPParCodes(code, code2))
        return;
    const uint32_t mef = Courant(TableMEFGEP);
    ModifierMatriculeMEFGEP(matricule);
    ModifierLibelleMEFGEP(libelle);
    ModifierLibelleLongMEFGEP(libelleLong);
    ModifierCodeMEFStat4MEFGEP(stat4);
    // The subject links of an existing MEF are deleted only if the run holds a programme file to
    // create them again.
    if (l.Present(ModeEleves(l) ? "F_PRG.DBF" : "X_PRG.DBF"))
        SupprimerOu(TableRelationMatiereMEFGEP, offsetof(TRelationMatiereMEFGEP, MEFGEP), mef);
}

void LireDAF(TLectureGEP& l, TFichierDBase& f)
{
    if (!ChercherDivisionGEPSouple(l, CodeClasse(l, f, "DIVCOD")))
        return;
    const uint32_t division = Courant(TableDivisionGEP);
    if (!ChercherMEFGEPParCodes(Texte(f, "MEFLCF"), Texte(f, "MEFLCM")))
        return;
    const uint32_t mef = Courant(TableMEFGEP);
    int32_t ajout = 0;
    // The first count above zero is taken, in an order that differs from the one used for
    // divisions.
    for (const char* c : {"DAFEFPR", "DAFEFCO", "DAFEFDC"})
        if (const int32_t v = Tronque(Nombre(f, c)); v > 0) {
            ajout = v;
            break;
        }
    AjouterRelationDivisionMEFGEP(division, mef);
    // The MEF is read again because the link was added in between. Its head count is a running sum
    // over its divisions: rows of 25 and 28 give 53.
    if (ajout > 0 && XiLireArticle(cadre::Handle(TableMEFGEP), mef))
        ModifierEffectifMEFGEP(Travail<TMEFGEP>(TableMEFGEP).Effectif + ajout);
}

// The GEP subject and MEF of a programme row, both current; false when one is missing.
bool MatiereEtMEF(TFichierDBase& f, uint32_t& matiere, uint32_t& mef)
{
    if (!ChercherMatiereGEPParCode(EtablissementCourant(), SansBlancs(Texte(f, "MATIMN"))))
        return false;
    // `matiere` is already filled when the MEF turns out to be missing, so the two outputs count
    // only when the result is true.
    matiere = Courant(TableMatiereGEP);
    if (!ChercherMEFGEPParCodes(Texte(f, "MEFLCF"), Texte(f, "MEFLCM")))
        return false;
    mef = Courant(TableMEFGEP);
    return true;
}

void LireXPRG(TLectureGEP& l, TFichierDBase& f)
{
    uint32_t matiere = 0, mef = 0;
    // Creates the link between subject and MEF that LireFPRG later completes with hours; the
    // election modality is part of what identifies it.
    if (MatiereEtMEF(f, matiere, mef))
        CreerRelationMatiereMEFGEP(matiere, mef, ModaliteElection(l, f));
}

void LireFPRG(TLectureGEP& l, TFichierDBase& f)
{
    uint32_t matiere = 0, mef = 0;
    if (!MatiereEtMEF(f, matiere, mef))
        return;
    const uint8_t modalite = ModaliteElection(l, f);
    const double heures = Nombre(f, "PRGHU"), minimum = Nombre(f, "PRGHMN"), maximum = Nombre(f, "PRGHMX"),
                 dedoublee = Nombre(f, "PRGDB");
    // Only an existing link is completed, so X_PRG.DBF has to be read first, and its election
    // modality has to be the same as in this row.
    if (!ChercherRelationMatiereMEFGEP(matiere, mef, modalite))
        return;
    // A fixed duration excludes the two bounds: the minimum and maximum are looked at only when it
    // is absent. Hours become half-hour steps, so 3.5 hours are stored as 7.
    if (heures > 0)
        ModifierDureeServiceMatiereMEFGEP(DureeGEPEnPas(heures));
    else {
        if (minimum > 0)
            ModifierDureeMinimumMatiereMEFGEP(DureeGEPEnPas(minimum));
        if (maximum > 0)
            ModifierDureeMaximumMatiereMEFGEP(DureeGEPEnPas(maximum));
    }
    // Independent of the choice above: it is set beside a fixed duration as well as beside bounds.
    if (dedoublee > 0)
        ModifierDureeDedoubleeMatiereMEFGEP(DureeGEPEnPas(dedoublee));
}

void LireSAL(TLectureGEP&, TFichierDBase& f) { CreerSalleGEP(Texte(f, "SALCOD").substr(0, 15)); }

// Steps 2 to 5 of a service row into the cleared work record; false when it names no group nor division.
bool ConstruireService(TLectureGEP& l, TFichierDBase& f, uint32_t matiere)
{
    const uint32_t e = EtablissementCourant();
    const uint8_t election = ModaliteElection(l, f);
    const std::string codeModalite = Texte(f, "MOCOCO").substr(0, 2);
    uint32_t modalite = 0;
    // A modality code that is not known yet is created, and an empty one gives 0. This happens
    // before the group or division is checked, so the modality stays even if the row is refused
    // afterwards.
    if (!codeModalite.empty() && (ChercherModaliteGEPParCode(codeModalite) || CreerModaliteGEP(codeModalite)))
        modalite = Courant(TableModaliteGEP);
    uint32_t professeur = 0;
    std::string agent;
    if (ChercherProfesseurGEPParNumero(e, Texte(f, "NUMIND"))) {
        professeur = Courant(TableProfesseurGEP);
        // The agent number is taken only with a known teacher and outside versions 4 to 7;
        // otherwise it stays empty.
        if (!VersionSansMatricules(l))
            agent = Texte(f, "AINIGR");
    }
    const std::string type = Texte(f, "ELSTTY");
    if (type.empty() || type[0] == ' ')
        return false;
    // "G" in either case means a group, and any other letter a division; a blank type was refused
    // just before. The choice decides how the code is read too, since only class codes may keep
    // their leading blanks.
    const bool typeGroupe = std::toupper(static_cast<unsigned char>(type[0])) == 'G';
    uint32_t groupeOuDivision = 0;
    if (typeGroupe ? ChercherGroupeGEPSouple(l, SansBlancsFin(Texte(f, "ELSTCO")))
                   : ChercherDivisionGEPSouple(l, CodeClasse(l, f, "ELSTCO")))
        groupeOuDivision = typeGroupe ? Courant(TableGroupeGEP) : Courant(TableDivisionGEP);
    // Tested before the work record is cleared: a refused row leaves the current service as it
    // was.
    if (groupeOuDivision == 0)
        return false;
    InitialiserServiceGEP();
    auto& s = Travail<TServiceGEP>(TableServiceGEP);
    s.Etablissement = e;
    s.MatiereGEP = matiere;
    s.ModaliteDElection = election;
    s.ModaliteGEP = modalite;
    s.ProfesseurGEP = professeur;
    cadre::PoserTexte(&s, offsetof(TServiceGEP, NumeroAgent), sizeof s.NumeroAgent, agent);
    s.TypeGroupe = typeGroupe ? 1 : 0;
    s.GroupeOuDivision = groupeOuDivision;
    return true;
}

// A number after the leading letter of a service number raises the highest one.
void ReleverNumeroService(TLectureGEP& l, TFichierDBase& f, const std::string& matricule)
{
    // Only numbers such as "S123" count, the letter being cut off to give 123; one that begins
    // with a digit leaves the counter alone.
    if (matricule.empty() || !std::isalpha(static_cast<unsigned char>(matricule[0])))
        return;
    try {
        ReleverNumeroMaxServiceGEP(EntierDe(matricule.substr(1), "MENNUM"));
    } catch (const ChampGEPIllisible&) {
        // The service is kept; only its number is left out of the counter.
        l.Avertissements.push_back(TraduireCleFormat(
            "GepDeDBFNumeroServiceIllisible_SS", {f.NomFichier, std::to_string(f.NumeroArticle)}));
    }
}

void LireXMEN(TLectureGEP& l, TFichierDBase& f)
{
    if (!ChercherMatiereGEPParCode(EtablissementCourant(), SansBlancs(Texte(f, "MATIMN"))))
        return;
    const uint32_t matiere = Courant(TableMatiereGEP);
    const std::string matricule = Texte(f, "MENNUM");
    // All the hours are read before anything is written: an unreadable one drops the row before it
    // can raise the counter or create a modality.
    const double hen = Nombre(f, "MENHEN"), hag = Nombre(f, "MENHAG"), hco = Nombre(f, "MENHCO"),
                 hpo = Nombre(f, "MENHPO");
    ReleverNumeroService(l, f, matricule);
    if (!ConstruireService(l, f, matiere))
        return;
    // ConstruireService leaves the service in the work record without adding it, so the fields
    // below complete that same record before the addition.
    auto& s = Travail<TServiceGEP>(TableServiceGEP);
    cadre::PoserTexte(&s, offsetof(TServiceGEP, Matricule), sizeof s.Matricule, matricule);
    if (hen > 0)
        s.DureeEnseignementGroupe = int32_t(DureeGEPEnPas(hen));
    if (hag > 0)
        s.DureeEnseignee = int32_t(DureeGEPEnPas(hag));
    // MENHCO is used outside versions 4 to 7 only. Like the other durations, it leaves the cleared
    // field alone unless it is above zero.
    if (hco > 0 && !VersionSansMatricules(l))
        s.DureeCoursPlaces = int32_t(DureeGEPEnPas(hco));
    if (hpo > 0)
        s.DureePonderee = int32_t(DureeGEPEnPas(hpo));
    AjouterServiceGEP();
}

void LireFMEN(TLectureGEP& l, TFichierDBase& f)
{
    const uint32_t e = EtablissementCourant();
    if (!ChercherMatiereGEPParCode(e, SansBlancs(Texte(f, "MATIMN"))))
        return;
    const uint32_t matiere = Courant(TableMatiereGEP);
    // The service number is the quick way. Failing that, the row is built as a service only to
    // obtain the values that identify one, and these are searched for.
    if (!ChercherServiceGEPParMatricule(e, Texte(f, "MENNUM"))) {
        if (!ConstruireService(l, f, matiere))
            return;
        // Copied by value, because the search that follows uses the same work record from which
        // the values come.
        const TServiceGEP s = Travail<TServiceGEP>(TableServiceGEP);
        if (!ChercherServiceGEP(e, s.ProfesseurGEP, s.TypeGroupe, s.GroupeOuDivision, s.MatiereGEP, s.ModaliteGEP,
                                s.ModaliteDElection))
            return;
    }
    const uint32_t service = Courant(TableServiceGEP);
    const std::string nom = Texte(f, "DISCCO").substr(0, 5);
    if (nom.empty())
        return;
    if (!ChercherDisciplineGEPParNom(nom)) {
        if (!CreerDisciplineGEP(nom))
            return;
        // Tells LireTDI that the disciplines now come from the services, after which it gives
        // labels to those present and adds none.
        l.DisciplineAjouteeParServices = true;
    }
    const uint32_t discipline = Courant(TableDisciplineGEP);
    // The service is made current again after the discipline searches, since the modification acts
    // on the current one.
    if (!XiLireArticle(cadre::Handle(TableServiceGEP), service))
        return;
    ModifierDisciplineGEPDuService(discipline);
    const uint32_t professeur = Travail<TServiceGEP>(TableServiceGEP).ProfesseurGEP;
    if (professeur != 0 && XiLireArticle(cadre::Handle(TableProfesseurGEP), professeur)) {
        const uint32_t actuelle = Travail<TProfesseurGEP>(TableProfesseurGEP).DisciplineGEP;
        // The teacher takes the discipline of the first service that gives one; after that it is
        // neither empty nor the unnamed one, and later services leave it alone.
        if (actuelle == 0 || actuelle == DisciplineGEPSansNom())
            ModifierDisciplineProfesseurGEPCourant(discipline);
    }
}

void LireTDI(TLectureGEP& l, TFichierDBase& f)
{
    const std::string nom = Texte(f, "DISCCO").substr(0, 5);
    const std::string libelle = Texte(f, "DISCLC");
    // This depends on the services having been read before: once they have added a discipline, the
    // rows of this file that match none are ignored.
    if (ChercherDisciplineGEPParNom(nom))
        ModifierLibelleDisciplineGEP(libelle);
    else if (!l.DisciplineAjouteeParServices)
        cadre::Creer(TableDisciplineGEP, [&](void* a) {
            cadre::PoserTexte(a, offsetof(TDisciplineGEP, Nom), sizeof(TDisciplineGEP::Nom), nom);
            cadre::PoserTexte(a, offsetof(TDisciplineGEP, Libelle), sizeof(TDisciplineGEP::Libelle), libelle);
        });
}

// ---- Teacher files, into the staging tables.

double Date(TFichierDBase& f, const char* champ)
{
    return ValeurGEP(f, champ, DBaseLireDate);
}

// The staging row of that key made current (its work record read); false when there is none.
template <class T, class Cle>
bool ChercherPrevision(T* h, Cle poserCle)
{
    if (h == nullptr)
        return false;
    // The staging tables are searched by writing the key into the work record itself. On success
    // the found row replaces it; on failure the key stays there, which is why callers clear the
    // record before they add a row.
    poserCle(*h);
    XiChercher(h, 1);
    return XiResultat == 1;
}

// The base's nomenclature row of that label, found or added; 0 when it cannot be.
template <class Chercher, class Creer>
uint32_t TrouverOuCreer(const cadre::Table& t, const std::string& libelle, Chercher chercher, Creer creer)
{
    if (libelle.empty())
        return 0;
    // Both the search and the creation leave the row current, so its number can be read the same
    // way after either.
    if (chercher(libelle) || creer(libelle))
        return Courant(t);
    return 0;
}

void LireTGR(TLectureGEP&, TFichierDBase& f)
{
    TPrevisionGradeGEP* h = TablesDePrevisionGEP().Grades;
    const std::string code = SansBlancs(Texte(f, "GRADCO"));
    if (h == nullptr || code.empty())
        return;
    // Parsed before anything is stored, so that a grade whose code is not a number leaves neither
    // a staging row nor a nomenclature row.
    const int32_t numero = EntierDe(code, "GRADCO");
    const std::string libelle = Texte(f, "GRADLC");
    *h = {};
    cadre::PoserTexte(h, offsetof(TPrevisionGradeGEP, Libelle), sizeof h->Libelle, libelle);
    h->CodeGrade = numero;
    XiAjouter(h);
    // The base's nomenclature receives the label cut to 25 characters, and the cut text is what is
    // searched for, so the same grade is not created twice.
    TrouverOuCreer(TableGrade, libelle.substr(0, 25), ChercherGradeParLibelle, CreerGrade);
}

// A forecast record of a code and a label (service and assignment modalities, functions) added to its staging
// table; nothing without the table.
template <class T>
void AjouterCodeLibellePrevisionGEP(T* h, const std::string& code, const std::string& libelle)
{
    // A staging table that is not available costs only the staging row: the callers still fill the
    // base's nomenclature.
    if (h == nullptr)
        return;
    *h = {};
    cadre::PoserTexte(h, offsetof(T, Code), sizeof h->Code, code);
    cadre::PoserTexte(h, offsetof(T, Libelle), sizeof h->Libelle, libelle);
    XiAjouter(h);
}

void LireTMO(TLectureGEP&, TFichierDBase& f)
{
    const std::string libelle = Texte(f, "MOSELC");
    TrouverOuCreer(TableModaliteService, libelle.substr(0, 25), ChercherModaliteServiceParLibelle, CreerModaliteService);
    // The code goes to staging alone: the base's row has the label only, and LireMSE needs the
    // pair to turn a code into its label.
    AjouterCodeLibellePrevisionGEP(TablesDePrevisionGEP().ModalitesService, Texte(f, "MOSECO"), libelle);
}

void LireTMA(TLectureGEP&, TFichierDBase& f)
{
    const std::string libelle = Texte(f, "AFMILC");
    TrouverOuCreer(TableModaliteAffectation, libelle.substr(0, 25), ChercherModaliteAffectationParLibelle,
                   CreerModaliteAffectation);
    // LireAFF reads this pair back to find the label of an assignment code.
    AjouterCodeLibellePrevisionGEP(TablesDePrevisionGEP().ModalitesAffectation, Texte(f, "AFMICO"), libelle);
}

void LireTFC(TLectureGEP&, TFichierDBase& f)
{
    const std::string libelle = Texte(f, "FONCLC");
    // LireWIND reads this pair back, since the teacher's row gives the function by its code.
    AjouterCodeLibellePrevisionGEP(TablesDePrevisionGEP().Fonctions, Texte(f, "FONCCO"), libelle);
    TrouverOuCreer(TableFonctionProf, libelle.substr(0, 25), ChercherFonctionProfParLibelle, CreerFonctionProf);
}

void LireSAF(TLectureGEP&, TFichierDBase& f)
{
    TPrevisionSupportGEP* h = TablesDePrevisionGEP().Supports;
    const std::string libelle = Texte(f, "NSAFCO");
    const int32_t numero = Entier(f, "SAFNUM");
    TrouverOuCreer(TableNatureSupport, libelle.substr(0, 25), ChercherNatureSupportParLibelle, CreerNatureSupport);
    if (h == nullptr)
        return;
    *h = {};
    // A provisional kind, outside the 0 to 2 that GenreOccupation returns: it stays on a support
    // for which no occupation row is retained.
    h->Genre = 3;
    cadre::PoserTexte(h, offsetof(TPrevisionSupportGEP, Libelle), sizeof h->Libelle, libelle);
    h->NumeroSupport = numero;
    XiAjouter(h);
}

uint8_t GenreOccupation(const std::string& type)
{
    const std::string t = Majuscules(SansBlancs(type));
    // The letter and the full word are both accepted, whatever the case and the outer blanks; an
    // empty or unknown type falls to 2.
    if (t == "P" || t == "PRINCIPAL")
        return 0;
    if (t == "S" || t == "SECONDAIRE")
        return 1;
    return 2;
}

// The row with the latest end date wins.
void LireOCC(TLectureGEP&, TFichierDBase& f)
{
    TPrevisionSupportGEP* h = TablesDePrevisionGEP().Supports;
    const int32_t numero = Entier(f, "SAFNUM");
    const std::string type = Texte(f, "OCCTYP");
    // Hours are stored as a fraction of a day: 18 gives 0.75.
    const double quotite = Nombre(f, "OCCQS") / 24, fin = Date(f, "OCCDF");
    if (ChercherPrevision(h, [&](TPrevisionSupportGEP& r) { r.NumeroSupport = numero; })) {
        // A row left by LireSAF has no end date, hence 0, so the first occupation with a date
        // replaces its kind and share. On equal dates the row read first stays. The label is left
        // alone, because LireWIND finds the nature of the support by it.
        if (h->DateFin < fin) {
            h->Genre = GenreOccupation(type);
            h->Quotite = quotite;
            h->DateFin = fin;
            XiModifier(h);
        }
        return;
    }
    if (h == nullptr)
        return;
    *h = {};
    h->Genre = GenreOccupation(type);
    // With no support row to complete, the occupation's type stands in for the label.
    cadre::PoserTexte(h, offsetof(TPrevisionSupportGEP, Libelle), sizeof h->Libelle, type);
    h->NumeroSupport = numero;
    h->Quotite = quotite;
    h->DateFin = fin;
    XiAjouter(h);
}

// One row per agent, the latest date kept: an earlier row goes before the new one is added.
template <class T, class Remplir>
void GarderLePlusRecent(T* h, int32_t agent, double date, Remplir remplir)
{
    if (ChercherPrevision(h, [&](T& r) { r.NumeroAgent = agent; })) {
        // On equal dates the row read first is kept.
        if (!(h->Date < date))
            return;
        XiSupprimer(h);
    }
    if (h == nullptr)
        return;
    *h = {};
    h->NumeroAgent = agent;
    h->Date = date;
    // The caller adds what is particular to its type once the agent and the date are in place; for
    // inspections there is nothing more.
    remplir(*h);
    XiAjouter(h);
}

void LireECH(TLectureGEP&, TFichierDBase& f)
{
    // The three values are read before the staging table is touched, so an unreadable one leaves
    // the agent's earlier row intact.
    const int32_t agent = NumeroAgent(Texte(f, "NUMAGT"));
    const int32_t echelon = Entier(f, "ECHENR");
    const double date = Date(f, "ECAIDD");
    GarderLePlusRecent(TablesDePrevisionGEP().Echelons, agent, date,
                       [&](TPrevisionEchelonGEP& r) { r.Echelon = echelon; });
}

void LireNTE(TLectureGEP&, TFichierDBase& f)
{
    // Only rows whose NOTECO is 9 are of use. The test comes before the agent number is read, so
    // the other rows cannot raise a warning about it.
    if (SansBlancs(Texte(f, "NOTECO")) != "9")
        return;
    const int32_t agent = NumeroAgent(Texte(f, "NUMAGT"));
    GarderLePlusRecent(TablesDePrevisionGEP().Inspections, agent, Date(f, "NOTDAT"), [](TPrevisionInspectionGEP&) {});
}

void LireMSE(TLectureGEP&, TFichierDBase& f)
{
    const TablesPrevisionGEP& t = TablesDePrevisionGEP();
    const int32_t agent = NumeroAgent(Texte(f, "NUMAGT"));
    const double date = Date(f, "MSERDF");
    const std::string code = Texte(f, "MOSECO");
    // The code serves as the label when its modality is not in the staging table. F_TMO.DBF
    // therefore has to be read before this file.
    std::string libelle = code;
    if (ChercherPrevision(t.ModalitesService, [&](TPrevisionModaliteServiceGEP& r) {
            cadre::PoserTexte(&r, offsetof(TPrevisionModaliteServiceGEP, Code), sizeof r.Code, code);
        }))
        libelle = cadre::LireTexte(t.ModalitesService, offsetof(TPrevisionModaliteServiceGEP, Libelle),
                                   sizeof t.ModalitesService->Libelle);
    GarderLePlusRecent(t.ModalitesServiceAgents, agent, date, [&](TPrevisionModaliteServiceAgentGEP& r) {
        cadre::PoserTexte(&r, offsetof(TPrevisionModaliteServiceAgentGEP, Libelle), sizeof r.Libelle, libelle);
    });
}

// The GEP teacher of NUMIND in the current establishment; 0 when none.
uint32_t ProfesseurDeNUMIND(TFichierDBase& f)
{
    return ChercherProfesseurGEPParNumero(EtablissementCourant(), Texte(f, "NUMIND")) ? Courant(TableProfesseurGEP)
                                                                                       : 0;
}

void LireWIND(TLectureGEP&, TFichierDBase& f)
{
    const TablesPrevisionGEP& t = TablesDePrevisionGEP();
    const uint32_t professeur = ProfesseurDeNUMIND(f);
    // A row is of use only for a teacher whom X_IND.DBF has already brought in; the others are
    // passed over without a warning.
    if (professeur == 0 || t.Enseignants == nullptr)
        return;
    const std::string agentTexte = SansBlancs(Texte(f, "NUMAGT")), support = SansBlancs(Texte(f, "SAFNUM")),
                      grade = SansBlancs(Texte(f, "GRADCO")), fonction = Texte(f, "FONCCO"),
                      discipline = Texte(f, "DISCCO").substr(0, 5);
    // These three numbers are parsed before a town or a discipline can be created, so a bad one
    // drops the row without leaving such traces.
    const int32_t agent = agentTexte.empty() ? 0 : EntierDe(agentTexte, "NUMAGT");
    const int32_t numeroSupport = support.empty() ? 0 : EntierDe(support, "SAFNUM");
    const int32_t codeGrade = grade.empty() ? 0 : EntierDe(grade, "GRADCO");
    // Composed apart and copied into the staging record at the very end: an unreadable birth date
    // further down leaves no half-filled row.
    TPrevisionEnseignantGEP r{};
    r.Enseignant = professeur;
    cadre::PoserTexte(&r, offsetof(TPrevisionEnseignantGEP, Nom), sizeof r.Nom, Texte(f, "AINOMN"));
    cadre::PoserTexte(&r, offsetof(TPrevisionEnseignantGEP, Adresse1), sizeof r.Adresse1,
                      Texte(f, "AIADNO") + " " + Texte(f, "AIADNV") + " " + Texte(f, "AIADDV"));
    cadre::PoserTexte(&r, offsetof(TPrevisionEnseignantGEP, CodePostal), sizeof r.CodePostal, Texte(f, "AIADCP"));
    if (const std::string ville = Texte(f, "AIADBD"); !ville.empty())
        r.Ville = TrouverOuCreerVille(ville);
    cadre::PoserTexte(&r, offsetof(TPrevisionEnseignantGEP, Telephone), sizeof r.Telephone, Texte(f, "AITELE"));
    // The function takes two hops: its code finds the label in staging, and the label finds the
    // row of the base. If either is missing the function stays 0.
    if (ChercherPrevision(t.Fonctions, [&](TPrevisionFonctionGEP& l) {
            cadre::PoserTexte(&l, offsetof(TPrevisionFonctionGEP, Code), sizeof l.Code, fonction);
        }) &&
        ChercherFonctionProfParLibelle(
            cadre::LireTexte(t.Fonctions, offsetof(TPrevisionFonctionGEP, Libelle), sizeof t.Fonctions->Libelle)))
        r.Fonction = Courant(TableFonctionProf);
    // The name is read back from the discipline found or created, so the row carries it exactly as
    // the base stores it.
    if (!discipline.empty() && (ChercherDisciplineGEPParNom(discipline) || CreerDisciplineGEP(discipline)))
        cadre::PoserTexte(&r, offsetof(TPrevisionEnseignantGEP, CodeDiscipline), sizeof r.CodeDiscipline,
                          cadre::LireTexte(cadre::Article<TDisciplineGEP>(TableDisciplineGEP),
                                           offsetof(TDisciplineGEP, Nom), sizeof(TDisciplineGEP::Nom)));
    r.CodeGrade = codeGrade;
    // These rows are keyed by agent, so the files of steps, inspections and service modalities
    // have to be read before this one; an agent absent from them leaves the fields at zero.
    if (!agentTexte.empty()) {
        if (ChercherPrevision(t.Echelons, [&](TPrevisionEchelonGEP& l) { l.NumeroAgent = agent; }))
            r.Echelon = t.Echelons->Echelon;
        if (ChercherPrevision(t.Inspections, [&](TPrevisionInspectionGEP& l) { l.NumeroAgent = agent; }))
            r.DateInspection = t.Inspections->Date;
        if (ChercherPrevision(t.ModalitesServiceAgents, [&](TPrevisionModaliteServiceAgentGEP& l) { l.NumeroAgent = agent; }) &&
            ChercherModaliteServiceParLibelle(cadre::LireTexte(t.ModalitesServiceAgents,
                                                               offsetof(TPrevisionModaliteServiceAgentGEP, Libelle),
                                                               sizeof t.ModalitesServiceAgents->Libelle)))
            r.ModaliteService = Courant(TableModaliteService);
    }
    if (!support.empty()) {
        // A support number that staging does not know takes the base's default share. A teacher
        // with no support number at all keeps a share of 0.
        if (ChercherPrevision(t.Supports, [&](TPrevisionSupportGEP& l) { l.NumeroSupport = numeroSupport; })) {
            if (ChercherNatureSupportParLibelle(
                    cadre::LireTexte(t.Supports, offsetof(TPrevisionSupportGEP, Libelle), sizeof t.Supports->Libelle)))
                r.NatureSupport = Courant(TableNatureSupport);
            r.GenreNatureSupport = t.Supports->Genre;
            r.Quotite = t.Supports->Quotite;
        } else
            r.Quotite = InfosBase().QuotiteParDefaut;
    }
    r.DateNaissance = Date(f, "AINADD");
    *t.Enseignants = r;
    XiAjouter(t.Enseignants);
}

// The staging row of the teacher of NUMIND made current; false when there is none.
bool LigneEnseignant(TFichierDBase& f)
{
    const uint32_t professeur = ProfesseurDeNUMIND(f);
    // The rows come from LireWIND, so nothing is found for a teacher before F_WIND.DBF has been
    // read.
    return professeur != 0 && ChercherPrevision(TablesDePrevisionGEP().Enseignants,
                                                [&](TPrevisionEnseignantGEP& r) { r.Enseignant = professeur; });
}

void LireAFF(TLectureGEP&, TFichierDBase& f)
{
    const TablesPrevisionGEP& t = TablesDePrevisionGEP();
    const std::string code = Texte(f, "AFMICO");
    const double date = Date(f, "AFFDD");
    if (!ChercherPrevision(t.ModalitesAffectation, [&](TPrevisionModaliteAffectationGEP& r) {
            cadre::PoserTexte(&r, offsetof(TPrevisionModaliteAffectationGEP, Code), sizeof r.Code, code);
        }))
        return;
    const std::string libelle = cadre::LireTexte(t.ModalitesAffectation, offsetof(TPrevisionModaliteAffectationGEP, Libelle),
                                                 sizeof t.ModalitesAffectation->Libelle);
    if (!ChercherModaliteAffectationParLibelle(libelle))
        return;
    const uint32_t modalite = Courant(TableModaliteAffectation);
    // LigneEnseignant has to be evaluated first, because it makes current the row whose date is
    // then compared. The latest date wins and the first row read is kept on a tie; a row without a
    // date reads as 0 and changes nothing.
    if (LigneEnseignant(f) && date > t.Enseignants->DateAffectation) {
        t.Enseignants->ModaliteAffectation = modalite;
        t.Enseignants->DateAffectation = date;
        XiModifier(t.Enseignants);
    }
}

void LireAGT(TLectureGEP&, TFichierDBase& f)
{
    const TablesPrevisionGEP& t = TablesDePrevisionGEP();
    const double date = Date(f, "GRSTDD");
    // The same order as in LireAFF: the row is made current, then its date compared, so the most
    // recent grade date is what remains.
    if (LigneEnseignant(f) && date > t.Enseignants->DateGrade) {
        t.Enseignants->DateGrade = date;
        XiModifier(t.Enseignants);
    }
}

// ---- Places and regimes: a row that cannot be read is passed over.

void LireTCDP(TLectureGEP&, TFichierDBase& f)
{
    try {
        const std::string nature = Majuscules(Texte(f, "CDPNAT")), code = Texte(f, "CDPCOP"),
                          departement = Texte(f, "CDPDPT"), libelle = Texte(f, "CDPLIB");
        // An empty name or a place already known adds nothing, so reading the file again creates
        // no duplicates.
        const auto ajouter = [](const std::string& lieu) {
            if (!lieu.empty() && !ChercherLieuParLibelle(lieu))
                CreerLieu(lieu);
        };
        switch (nature.empty() ? ' ' : nature[0]) {
        // The first digit of the department is dropped: "069" makes "LYON (69)", the form that
        // ChercherLieuNaissanceGEP builds for a student. The min keeps substr from throwing on an
        // empty department.
        case 'C': ajouter(libelle + " (" + departement.substr(std::min<size_t>(1, departement.size()), 2) + ")"); break;
        case 'D':
            // Compared as text, which orders three-digit codes like numbers: "974" is kept and
            // "075" is not.
            if (departement > "970" && departement < "990")
                ajouter(libelle);
            break;
        case 'P':
            // A country goes into the countries, its name serving as both labels, and into the
            // places as well.
            if (!libelle.empty() && !ChercherPaysParNom(libelle))
                CreerPays(libelle, libelle, code);
            ajouter(libelle);
            break;
        default: break;
        }
    } catch (const ChampGEPIllisible&) {
    }
}

void LireTABN(TLectureGEP&, TFichierDBase& f)
{
    try {
        if (SansBlancs(Texte(f, "TABNAT")) != "RG")
            return;
        const std::string code = Texte(f, "TABCOD"), libelleLong = Texte(f, "TABLIL"), libelleCourt = Texte(f, "TABLIC");
        // A code held by a regime with another label is taken away from it first, so that the code
        // ends up on the regime the file names.
        if (ChercherRegimeParCodeGEP(code) && LibelleLongRegimeCourant() != libelleLong)
            ModifierCodeGEPRegimeCourant("");
        if (ChercherRegimeParLibelle(libelleLong)) {
            if (CodeGEPRegimeCourant() != code)
                ModifierCodeGEPRegimeCourant(code);
        } else if (CreerRegime(libelleLong)) {
            // The short label is given to a regime created here; one that existed keeps its own.
            ModifierCodeGEPRegimeCourant(code);
            ModifierLibelleCourtRegimeCourant(libelleCourt);
        }
    } catch (const ChampGEPIllisible&) {
    }
}

// ---- AHE kinds and the teachers' AHE hours.

void LireTSA(TLectureGEP&, TFichierDBase& f)
{
    InitialiserAHE();
    TAHE* a = AHECourant();
    if (a == nullptr)
        return;
    cadre::PoserTexte(a, offsetof(TAHE, Code), sizeof a->Code, Texte(f, "VSERCO"));
    cadre::PoserTexte(a, offsetof(TAHE, Libelle), sizeof a->Libelle, NomEnAscii(Texte(f, "VSERLC")));
    cadre::PoserTexte(a, offsetof(TAHE, LibelleLong), sizeof a->LibelleLong, NomEnAscii(Texte(f, "VSERLL")));
    // With an empty VSETYP the kind is set to Academie; otherwise it keeps the one given by the
    // initialisation.
    if (SansBlancs(Texte(f, "VSETYP")).empty())
        a->Genre = GenreAHEPrevision::Academie;
    a->DepuisGEP = 1;
    AjouterAHECourant();
}

// The first AHE of that code in the order of the codes.
uint32_t AHEDeCode(const std::string& code)
{
    uint32_t trouve = 0;
    PourChaqueAHE(3, [&] {
        if (CodeAHECourant() == code)
            trouve = NumeroAHECourant();
        // Returning true ends the walk, so the first match is the one kept.
        return trouve != 0;
    });
    return trouve;
}

void LireWVSD(TLectureGEP&, TFichierDBase& f)
{
    TPrevisionAHEEnseignantGEP* h = TablesDePrevisionGEP().AHEEnseignants;
    const double heures = Nombre(f, "VSDNBU");
    // Zero, negative and missing hours are dropped before any search is made.
    if (h == nullptr || !(heures > 0))
        return;
    const uint32_t professeur = ProfesseurDeNUMIND(f);
    // The kind is found by its code, so F_TSA.DBF has to be read before this file. The hours are
    // stored in days: 36 become 1.5.
    const uint32_t ahe = professeur != 0 ? AHEDeCode(Texte(f, "VSERCO")) : 0;
    if (ahe == 0)
        return;
    *h = TPrevisionAHEEnseignantGEP{professeur, ahe, heures / 24};
    XiAjouter(h);
}

// ---- Calendar: the first dated row sets the year while the base still has the default one.

bool AnneeParDefautGEP()
{
    const TypeInfosBase& infos = InfosBase();
    // The default dates are worked out again from today and compared with the settings. If either
    // differs, the year is taken as already chosen and the calendar file leaves it alone.
    const double debut = DebutDeSemaine(RentreeDeLAnneeScolaire(Today()), infos.PremierJour);
    return infos.DateDebutAnnee == debut && infos.DateFinAnnee == debut + JoursMaxAnnee;
}

void LireCAL(TLectureGEP& l, TFichierDBase& f)
{
    // The flag is tested first and ends the work for all rows that follow the one that set the
    // year.
    if (l.CalendrierLu || !AnneeParDefautGEP())
        return;
    // The time of day is dropped. A row without a date gives 0 and leaves the flag unset, so the
    // next row is tried.
    const double debut = std::trunc(Date(f, "SEMDEB"));
    if (!(debut > 0))
        return;
    l.CalendrierLu = true;
    AppliquerNouvellesDates(debut, debut + JoursMaxAnnee);
}

// ---- Guardians.

// The guardian read from a row, before it is added or matched.
struct ResponsableLu {
    TResponsableGEP Fiche{};
    // False when the row names nobody; the rest of the record then means nothing and no guardian
    // is added.
    bool Present = false;
    std::string Cle() const
    {
        // Last name, a space, then first names, put through NomEnAscii: the same treatment LireERE
        // gives the names listed beside the telephone numbers, so that the two can be compared.
        return NomEnAscii(SansBlancs(cadre::LireTexte(&Fiche, offsetof(TResponsableGEP, Nom), sizeof Fiche.Nom)) + " " +
                          SansBlancs(cadre::LireTexte(&Fiche, offsetof(TResponsableGEP, Prenoms), sizeof Fiche.Prenoms)));
    }
    std::string Champ(size_t membre, size_t largeur) const { return cadre::LireTexte(&Fiche, uint16_t(membre), uint32_t(largeur)); }
};

ResponsableLu LireResponsableERE(TFichierDBase& f, const char* nom, const char* prenoms, const char* adresse1,
                                 const char* adresse2, const char* codePostal, const char* ville)
{
    ResponsableLu r;
    r.Fiche.Civilite = CiviliteSansLibelle();
    const std::string n = Texte(f, nom);
    // A blank name means there is no such guardian, whatever the other fields hold.
    if (SansBlancs(n).empty())
        return r;
    r.Present = true;
    TResponsableGEP& x = r.Fiche;
    // A null field name stands for a line that the file does not provide and gives an empty text;
    // otherwise the line is cut to 32 characters, then loses its trailing blanks.
    const auto adresse = [&](const char* champ) { return champ != nullptr ? SansBlancsFin(Texte(f, champ).substr(0, 32)) : std::string(); };
    cadre::PoserTexte(&x, offsetof(TResponsableGEP, Nom), sizeof x.Nom, n);
    cadre::PoserTexte(&x, offsetof(TResponsableGEP, Prenoms), sizeof x.Prenoms, Texte(f, prenoms));
    cadre::PoserTexte(&x, offsetof(TResponsableGEP, Adresse1), sizeof x.Adresse1, adresse(adresse1));
    cadre::PoserTexte(&x, offsetof(TResponsableGEP, Adresse2), sizeof x.Adresse2, adresse(adresse2));
    cadre::PoserTexte(&x, offsetof(TResponsableGEP, CodePostal), sizeof x.CodePostal, Texte(f, codePostal));
    cadre::PoserTexte(&x, offsetof(TResponsableGEP, Ville), sizeof x.Ville, Texte(f, ville));
    return r;
}

// The coordinates of a guardian of the base taken from the one read; the guardian is current.
void MettreAJourResponsableGEP(const ResponsableLu& r)
{
// Expands to two arguments, the field's offset and its size, which keeps the pair from being
// mismatched. The name, first names and civility are left out below because they serve to
// recognise the guardian.
#define VOK_CHAMP_RESPONSABLE(champ) offsetof(TResponsableGEP, champ), sizeof(TResponsableGEP::champ)
    ModifierAdresse1ResponsableGEPCourant(r.Champ(VOK_CHAMP_RESPONSABLE(Adresse1)));
    ModifierAdresse2ResponsableGEPCourant(r.Champ(VOK_CHAMP_RESPONSABLE(Adresse2)));
    ModifierCodePostalResponsableGEPCourant(r.Champ(VOK_CHAMP_RESPONSABLE(CodePostal)));
    ModifierVilleResponsableGEPCourant(r.Champ(VOK_CHAMP_RESPONSABLE(Ville)));
    ModifierTelephoneResponsableGEPCourant(r.Champ(VOK_CHAMP_RESPONSABLE(Telephone)));
    ModifierTelephonePortableResponsableGEPCourant(r.Champ(VOK_CHAMP_RESPONSABLE(TelephonePortable)));
#undef VOK_CHAMP_RESPONSABLE
}

bool MemeResponsable(uint32_t responsable, const ResponsableLu& r)
{
    if (!r.Present || responsable == 0 || !cadre::Existe(TableResponsableGEP, responsable))
        return false;
    return cadre::SurArticle(TableResponsableGEP, responsable, false, [&](void* a) {
        const auto& x = *static_cast<TResponsableGEP*>(a);
        // Name and first names have to match exactly, but not the address, so a guardian who has
        // moved keeps the same record and gets the new address.
        return cadre::LireTexte(&x, offsetof(TResponsableGEP, Nom), sizeof x.Nom) ==
                   r.Champ(offsetof(TResponsableGEP, Nom), sizeof x.Nom) &&
               cadre::LireTexte(&x, offsetof(TResponsableGEP, Prenoms), sizeof x.Prenoms) ==
                   r.Champ(offsetof(TResponsableGEP, Prenoms), sizeof x.Prenoms);
    });
}

// The civility of a student's guardian from the links' numbers of the student file.
uint32_t CiviliteDeLien(int32_t lien)
{
    // 0 stands for the couple, 1 for Monsieur and 2 for Madame. Any other number, or a civility
    // missing from the table, gives the one without a label.
    const char* cle = lien == 0 ? "GepDeDBFMEtMme" : lien == 1 ? "VokDeGepMonsieur" : lien == 2 ? "VokDeGepMadame" : nullptr;
    if (cle != nullptr && ChercherCiviliteParLibelle(TraduireCle(cle)))
        return Courant(TableCivilite);
    return CiviliteSansLibelle();
}

} // namespace gep_de_dbf

uint32_t AjouterOuRetrouverResponsableGEP(const TResponsableGEP& lu)
{
    using namespace gep_de_dbf;
    TResponsableGEP* r = cadre::Article<TResponsableGEP>(TableResponsableGEP);
    if (r == nullptr)
        return 0;
    InitialiserResponsableGEP();
    // The initialisation gives the new record its own position and identifier. They are kept aside
    // while the data read covers the whole record, then put back, or the ones in `lu` would take
    // their place.
    const int32_t position = r->Position;
    const uint32_t ident = r->Ident;
    *r = lu;
    r->Position = position;
    r->Ident = ident;
    if (AjouterResponsableGEPCourant())
        return Courant(TableResponsableGEP);
    ResponsableLu l{lu, true};
#define VOK_CHAMP_RESPONSABLE(champ) offsetof(TResponsableGEP, champ), sizeof(TResponsableGEP::champ)
    const std::string nom = l.Champ(VOK_CHAMP_RESPONSABLE(Nom)), prenoms = l.Champ(VOK_CHAMP_RESPONSABLE(Prenoms)),
                      adresse1 = l.Champ(VOK_CHAMP_RESPONSABLE(Adresse1));
#undef VOK_CHAMP_RESPONSABLE
    // Reached when the addition is refused. The search needs a civility, and the existing guardian
    // may have received another one from a student's row, so each is tried in turn with the same
    // name and address; the first match gets the new coordinates.
    for (uint32_t civilite : cadre::NumerosDansIndex(TableCivilite, 0))
        if (ChercherResponsableGEP(nom, prenoms, adresse1, civilite)) {
            MettreAJourResponsableGEP(l);
            return Courant(TableResponsableGEP);
        }
    return 0;
}

namespace gep_de_dbf {

void LireERE(TLectureGEP&, TFichierDBase& f)
{
    // The second guardian has no second address line in the file, hence the null.
    ResponsableLu lus[2] = {LireResponsableERE(f, "ERENOM", "EREPRE", "EREADR", "EREADRS", "ERECLD", "ERELCOM"),
                            LireResponsableERE(f, "EREANOM", "EREAPRE", "EREAADR", nullptr, "EREACLD", "EREALCOM")};
    char champ[8];
    for (int32_t i = 1; i <= 3; ++i) {
        std::snprintf(champ, sizeof champ, "ERENP%d", i);
        // The file lists up to three names with telephones, apart from the guardians. Each name is
        // matched by its key, and its two numbers go to the first guardian who bears it. The key
        // is taken before the buffer is reused for the other field names.
        const std::string cle = NomEnAscii(Texte(f, champ));
        for (ResponsableLu& r : lus)
            if (r.Present && !cle.empty() && r.Cle() == cle) {
                std::snprintf(champ, sizeof champ, "EREPP%d", i);
                cadre::PoserTexte(&r.Fiche, offsetof(TResponsableGEP, Telephone), sizeof r.Fiche.Telephone, Texte(f, champ));
                std::snprintf(champ, sizeof champ, "EREEP%d", i);
                cadre::PoserTexte(&r.Fiche, offsetof(TResponsableGEP, TelephonePortable), sizeof r.Fiche.TelephonePortable,
                                  Texte(f, champ));
                break;
            }
    }
    // A family number that is not a number names no family.
    int32_t numero = 0;
    try {
        numero = Entier(f, "ERENO");
    } catch (const ChampGEPIllisible&) {
    }
    if (numero <= 0 || cadre::Handle(TableResponsablesEleveGEP) == nullptr)
        return;
    const auto ajouter = [](const ResponsableLu& r) { return r.Present ? AjouterOuRetrouverResponsableGEP(r.Fiche) : 0; };
    // A family not known yet is added first and its two guardians after it. It is then made
    // current again so that their numbers are written to the right record.
    if (!ChercherResponsablesEleveGEPParNumero(uint32_t(numero))) {
        InitialiserResponsablesEleveGEP();
        Travail<TResponsablesEleveGEP>(TableResponsablesEleveGEP).NumeroEREGEP = uint32_t(numero);
        if (!AccesResponsablesEleveGEP::Ajouter())
            return;
        const uint32_t famille = Courant(TableResponsablesEleveGEP);
        const uint32_t r1 = ajouter(lus[0]), r2 = ajouter(lus[1]);
        cadre::Chercher(TableResponsablesEleveGEP, famille);
        ModifierResponsableGEP1Courant(r1);
        ModifierResponsableGEP2Courant(r2);
        return;
    }
    const uint32_t famille = Courant(TableResponsablesEleveGEP);
    const auto& paire = Travail<TResponsablesEleveGEP>(TableResponsablesEleveGEP);
    // Copied out of the work record at once, because the searches that follow may refill it.
    const uint32_t anciens[2] = {paire.ResponsableGEP1, paire.ResponsableGEP2};
    // Slots follow the order of the row, not the old one. A family of A and B read as B and C ends
    // as B and C: B keeps its record and moves to the first slot, C is added, and A is no longer
    // linked.
    uint32_t places[2] = {0, 0};
    // Each guardian of the family keeps its record when it is one of those read, in the slot of the one it is.
    for (uint32_t ancien : anciens)
        for (int32_t i = 0; i < 2; ++i)
            if (places[i] == 0 && MemeResponsable(ancien, lus[i])) {
                cadre::Chercher(TableResponsableGEP, ancien);
                MettreAJourResponsableGEP(lus[i]);
                places[i] = ancien;
                break;
            }
    for (int32_t i = 0; i < 2; ++i)
        if (places[i] == 0)
            places[i] = ajouter(lus[i]);
    cadre::Chercher(TableResponsablesEleveGEP, famille);
    ModifierResponsableGEP1Courant(places[0]);
    ModifierResponsableGEP2Courant(places[1]);
}

// ---- Students.

// Whether a field of any type holds something.
bool NonVide(TFichierDBase& f, const char* champ)
{
    std::string t;
    return DBaseChamp(f, champ) != nullptr && DBaseValeur(f, champ, false, t) != 0 && !SansBlancs(t).empty();
}

uint32_t PaysDeCode(const std::string& code)
{
    if (code.empty())
        return 0;
    for (uint32_t n : cadre::NumerosDansIndex(TablePays, 1))
        if (CodePays(n) == code)
            return n;
    return 0;
}

// The student already in ELEVEGEP: by national number, then by establishment number with two of name,
// first name and birth date, then by the whole identity, provided the student found has no other
// national number. Twins of one name and date differ by their first names.
uint32_t EleveGEPDejaPresent(const std::string& national, const std::string& numero, const std::string& nom,
                             const std::string& prenom, double date)
{
    void* h = cadre::Handle(TableEleveGEP);
    if (h == nullptr)
        return 0;
    if (!national.empty() && ChercherEleveGEPParNumeroNational(national))
        return XiNumeroCourant(h);
    // Looks at the student that the search has just made current. Two national numbers contradict
    // each other only when both are filled and differ; an empty one on either side is no obstacle.
    const auto autreNational = [&] {
        const std::string lu = cadre::LireTexte(h, offsetof(TEleveGEP, NumeroNational), sizeof(TEleveGEP::NumeroNational));
        return !national.empty() && !lu.empty() && lu != national;
    };
    if (!numero.empty() && ChercherEleveGEPParNumeroEtIdentite(numero, nom, prenom, date) && !autreNational())
        return XiNumeroCourant(h);
    if (ChercherEleveGEPParIdentite(nom, prenom, date) && !autreNational())
        return XiNumeroCourant(h);
    return 0;
}

uint32_t DivisionDeLEleve(TLectureGEP& l, TFichierDBase& f)
{
    const std::string code = CodeClasse(l, f, "DIVCOD");
    if (code.empty())
        return 0;
    if (ChercherDivisionGEPSouple(l, code))
        return Courant(TableDivisionGEP);
    // A last resort for codes that differ by case or blanks, such as "6a" for "6A". It goes
    // through the whole table without looking at the establishment.
    const std::string cherche = Majuscules(SansBlancs(code));
    for (uint32_t n : cadre::NumerosDansIndex(TableDivisionGEP, 1))
        if (Majuscules(SansBlancs(NomDivisionGEP(n))) == cherche)
            return n;
    return 0;
}

void LireELE(TLectureGEP& l, TFichierDBase& f)
{
    // A row with anything in ELEDSE is passed over; the student gets no mark from this run.
    if (NonVide(f, "ELEDSE"))
        return;
    const std::string numero = Texte(f, "ELENOET"), nom = Texte(f, "ELENOM"), prenom = Texte(f, "ELEPRE");
    if (numero.empty() || nom.empty() || prenom.empty())
        return;
    const double date = Date(f, "ELEDATNAIS");
    // A birth date is required because it takes part in recognising the student, here and against
    // the base.
    if (!(date > 0))
        return;
    const std::string national = Texte(f, "ELENONAT");
    const std::string ville = Texte(f, "ELELNAIS"), departement = Texte(f, "ELEDEPNAIS"), pays = Texte(f, "ELECNAIS");
    uint32_t lieu = 0;
    // One of the three fields is enough to search for a place, and the search may create it; with
    // none the place stays 0.
    if (!ville.empty() || !departement.empty() || !pays.empty())
        lieu = ChercherLieuNaissanceGEP(ville, departement, pays);
    const uint32_t nationalite = PaysDeCode(Texte(f, "ELENAT").substr(0, 3));
    // Anything but "F" gives 0, an empty field included.
    const uint8_t sexe = Majuscules(SansBlancs(Texte(f, "ELESEXE"))) == "F" ? 1 : 0;
    const uint8_t redoublant = Majuscules(SansBlancs(Texte(f, "ELEDOUBL"))) == "O" ? 1 : 0;
    const uint32_t division = DivisionDeLEleve(l, f);
    uint32_t mef = 0;
    if (const std::string code = Texte(f, "MEFLCF"); !code.empty() && ChercherMEFGEPParCodes(code, Texte(f, "MEFLCM")))
        mef = Courant(TableMEFGEP);
    const uint32_t regime = ChercherRegimeParCodeGEP(Texte(f, "ELEREG")) ? Courant(TableRegime) : RegimeSansLibelle();
    uint32_t famille = 0;
    // An empty or "0" family number means no family. Text that is not a number drops the whole
    // student with a warning, before the student record is touched.
    if (const std::string ere = SansBlancs(Texte(f, "ERENO")); !ere.empty() && ere != "0") {
        const int32_t n = EntierDe(ere, "ERENO");
        if (n > 0 && ChercherResponsablesEleveGEPParNumero(uint32_t(n))) {
            famille = Courant(TableResponsablesEleveGEP);
            const auto& paire = Travail<TResponsablesEleveGEP>(TableResponsablesEleveGEP);
            const uint32_t r1 = paire.ResponsableGEP1, r2 = paire.ResponsableGEP2;
            // The student's row says what each guardian is to the student, and that sets the
            // guardian's civility. It works only if F_ERE.DBF has been read before, since the
            // family is looked up there.
            for (const auto& [responsable, champ] : {std::pair{r1, "ELELI"}, std::pair{r2, "ELEALI"}})
                if (const std::string texte = SansBlancs(Texte(f, champ)); !texte.empty() && responsable != 0 &&
                                                                        cadre::Existe(TableResponsableGEP, responsable))
                    ModifierCiviliteResponsableGEP(responsable, CiviliteDeLien(EntierDe(texte, champ)));
        }
    }
    void* h = cadre::Handle(TableEleveGEP);
    if (h == nullptr)
        return;
    // Searched after all the references above have been settled, so the student found stays the
    // current one for the modifications below.
    uint32_t eleve = EleveGEPDejaPresent(national, numero, nom, prenom, date);
    if (eleve == 0) {
        InitialiserEleveGEP();
        FixerIdentiteEleveGEPCourant(nom, prenom, date);
        auto& e = Travail<TEleveGEP>(TableEleveGEP);
        cadre::PoserTexte(&e, offsetof(TEleveGEP, NumeroDansEtablissement), sizeof e.NumeroDansEtablissement, numero);
        cadre::PoserTexte(&e, offsetof(TEleveGEP, NumeroNational), sizeof e.NumeroNational, national);
        e.Lieu = lieu;
        e.Nationalite = nationalite;
        e.Sexe = sexe;
        e.Redoublant = redoublant;
        e.DivisionGEP = division;
        e.MEFGEP = mef;
        e.Regime = regime;
        e.ResponsablesEleveGEP = famille;
        if (!AjouterEleveGEPCourant())
            return;
        eleve = XiNumeroCourant(h);
        // Both branches mark the student, so the mark tells those the file contains from those it
        // does not.
        MarquerEleveGEPCourant(true);
    } else {
        // Name, first name and date are written only when they differ; the other fields are
        // written every time, with 0 or an empty text where the file gives nothing.
        if (NomEleveGEPCourant() != nom)
            ModifierNomEleveGEPCourant(nom);
        if (PrenomEleveGEPCourant() != prenom)
            ModifierPrenomEleveGEPCourant(prenom);
        if (Travail<TEleveGEP>(TableEleveGEP).Date != date)
            ModifierDateEleveGEPCourant(date);
        ModifierNumeroDansEtablissementEleveGEPCourant(numero);
        ModifierResponsablesEleveGEPCourant(famille);
        ModifierNumeroNationalEleveGEPCourant(national);
        ModifierLieuEleveGEPCourant(lieu);
        ModifierNationaliteEleveGEPCourant(nationalite);
        ModifierSexeEleveGEPCourant(sexe);
        ModifierRedoublantEleveGEPCourant(redoublant);
        ModifierDivisionGEPEleveGEPCourant(division);
        ModifierMEFGEPEleveGEPCourant(mef);
        ModifierRegimeEleveGEPCourant(regime);
        MarquerEleveGEPCourant(true);
        // The group links are removed only when the run has the file that brings them back.
        if (l.Present("F_EAG.DBF"))
            SupprimerOu(TableRelationGroupeEleveGEP, offsetof(TRelationGroupeEleveGEP, EleveGEP), eleve);
    }
    // The subject links can be removed without such a test: the options of this same row recreate
    // them just below.
    SupprimerOu(TableRelationMatiereEleveGEP, offsetof(TRelationMatiereEleveGEP, EleveGEP), eleve);
    char champ[10];
    // Options are read up to the first empty one: with ELEOPT3 empty, ELEOPT4 and the rest are
    // ignored. A code that matches no subject is skipped but uses up its rank, so the ranks stored
    // may have gaps.
    for (int32_t rang = 1; rang <= 12; ++rang) {
        std::snprintf(champ, sizeof champ, "ELEOPT%d", rang);
        const std::string code = SansBlancs(Texte(f, champ));
        if (code.empty())
            break;
        if (ChercherMatiereGEPParCode(EtablissementCourant(), code))
            CreerRelationMatiereEleveGEP(rang, eleve, Courant(TableMatiereGEP));
    }
}

void LireEAG(TLectureGEP& l, TFichierDBase& f)
{
    const std::string numero = SansBlancs(Texte(f, "ELENOET"));
    // The number has to be a positive integer even though the search uses its text.
    if (numero.empty() || EntierDe(numero, "ELENOET") <= 0 || !ChercherEleveGEPParNumero(numero))
        return;
    const uint32_t eleve = Courant(TableEleveGEP);
    // In mode 16 a student who already exists among the base's own students, by name, first name
    // and date, gets no group link from this file.
    if (l.Mode == 16) {
        const auto& e = Travail<TEleveGEP>(TableEleveGEP);
        if (ChercherEleveParNomPrenomDate(cadre::LireTexte(&e, offsetof(TEleveGEP, Nom), sizeof e.Nom),
                                     cadre::LireTexte(&e, offsetof(TEleveGEP, Prenom), sizeof e.Prenom), e.Date))
            return;
    }
    if (ChercherGroupeGEP(EtablissementCourant(), SansBlancsFin(Texte(f, "GROCOD"))))
        CreerRelationGroupeEleveGEP(eleve, Courant(TableGroupeGEP));
}

struct LigneLecteur {
    // Written in capitals, because LecteurFichierGEP raises the name it is given before comparing.
    const char* Fichier;
    TLecteurFichierGEP Lecteur;
    // The fields without which no record of the file means anything, separated by blanks.
    const char* ChampsRequis;
};
// Several names may share one reader, such as X_DIV.DBF and F_DIV.DBF. ChampRequisAbsent goes by
// the reader and stops at its first row, so rows with the same reader have to require the same
// fields.
constexpr LigneLecteur Lecteurs[] = {
    {"F_UAA.DBF", LireUAA, "UAARNE"},       {"F_UAM.DBF", LireUAM, "UAADNP"},
    {"X_CST.DBF", LireCST, ""},             {"X_TMT.DBF", LireXTMT, "MATIMN"},
    {"F_TMT.DBF", LireFTMT, "MATIMN"},      {"X_ALT.DBF", LireALT, "ALTCOD"},
    {"X_TMC.DBF", LireTMC, "MOCOCO"},       {"X_IND.DBF", LireIND, "NUMIND"},
    {"X_DIV.DBF", LireDIV, "DIVCOD"},       {"F_DIV.DBF", LireDIV, "DIVCOD"},
    {"X_GRO.DBF", LireGRO, "GROCOD"},       {"F_GRO.DBF", LireGRO, "GROCOD"},
    {"X_GPD.DBF", LireGPD, "GROCOD DIVCOD"}, {"F_GPD.DBF", LireGPD, "GROCOD DIVCOD"},
    {"X_TIH.DBF", LireTIH, "MEFST4"},       {"X_MEF.DBF", LireMEF, "MEFLCF"},
    {"F_MEF.DBF", LireMEF, "MEFLCF"},       {"X_DAF.DBF", LireDAF, "DIVCOD MEFLCF"},
    {"F_DAF.DBF", LireDAF, "DIVCOD MEFLCF"}, {"X_PRG.DBF", LireXPRG, "MATIMN MEFLCF"},
    {"F_PRG.DBF", LireFPRG, "MATIMN MEFLCF"}, {"X_SAL.DBF", LireSAL, "SALCOD"},
    {"X_MEN.DBF", LireXMEN, "MATIMN"},      {"F_MEN.DBF", LireFMEN, "MATIMN"},
    {"F_TDI.DBF", LireTDI, "DISCCO"},       {"F_TGR.DBF", LireTGR, "GRADCO"},
    {"F_TMO.DBF", LireTMO, "MOSECO"},       {"F_TMA.DBF", LireTMA, "AFMICO"},
    {"F_TFC.DBF", LireTFC, "FONCCO"},       {"F_SAF.DBF", LireSAF, "SAFNUM"},
    {"F_OCC.DBF", LireOCC, "SAFNUM"},       {"F_ECH.DBF", LireECH, "NUMAGT"},
    {"F_NTE.DBF", LireNTE, "NUMAGT NOTECO"}, {"F_ELE.DBF", LireELE, "ELENOET ELENOM ELEPRE ELEDATNAIS"},
    {"F_EAG.DBF", LireEAG, "ELENOET GROCOD"}, {"F_TCDP.DBF", LireTCDP, "CDPNAT"},
    {"F_TABN.DBF", LireTABN, "TABNAT"},     {"F_MSE.DBF", LireMSE, "NUMAGT"},
    {"F_WIND.DBF", LireWIND, "NUMIND"},     {"F_AFF.DBF", LireAFF, "NUMIND"},
    {"F_AGT.DBF", LireAGT, "NUMIND"},       {"F_TSA.DBF", LireTSA, "VSERCO"},
    {"F_WVSD.DBF", LireWVSD, "NUMIND VSERCO"}, {"F_CAL.DBF", LireCAL, "SEMDEB"},
    {"F_ERE.DBF", LireERE, "ERENO"},
};

// The first field the reader needs that the file lacks; empty when it has them all.
std::string ChampRequisAbsent(const TFichierDBase& f, TLecteurFichierGEP lecteur)
{
    for (const LigneLecteur& l : Lecteurs) {
        if (l.Lecteur != lecteur)
            continue;
        std::string_view champs = l.ChampsRequis;
        while (!champs.empty()) {
            // Cuts the list word by word: "GROCOD DIVCOD" gives GROCOD, then DIVCOD. The min
            // stands for the missing blank after the last word and keeps the cut within the text.
            const size_t fin = std::min(champs.find(' '), champs.size());
            const std::string champ(champs.substr(0, fin));
            if (!champ.empty() && DBaseChamp(f, champ) == nullptr)
                return champ;
            champs.remove_prefix(std::min(fin + 1, champs.size()));
        }
        break;
    }
    return {};
}

} // namespace gep_de_dbf

TLecteurFichierGEP LecteurFichierGEP(std::string_view nomFichier)
{
    const std::string nom = gep_de_dbf::Majuscules(std::string(nomFichier));
    for (const gep_de_dbf::LigneLecteur& l : gep_de_dbf::Lecteurs)
        if (nom == l.Fichier)
            return l.Lecteur;
    return nullptr;
}

void LireEnregistrementsGEP(TLectureGEP& lecture, TFichierDBase& fichier, TLecteurFichierGEP lecteur)
{
    if (lecteur == nullptr)
        return;
    // A file cut short, or whose count disagrees with its size, would give part of its records without a
    // word, and one without a field the reader needs none at all: the run stops instead.
    const std::string nom = std::filesystem::path(fichier.NomFichier).filename().string();
    if (std::string raison; !DBaseArticlesComplets(fichier, raison))
        throw ELectureGEPRefusee(TraduireCleFormat("GepDeDBFFichierIncomplet_SS", {nom, raison}));
    if (const std::string champ = gep_de_dbf::ChampRequisAbsent(fichier, lecteur); !champ.empty())
        throw ELectureGEPRefusee(TraduireCleFormat("GepDeDBFChampRequisAbsent_SS", {nom, champ}));
    DBaseParcourir(fichier, [&](TFichierDBase& f) {
        try {
            // Only an unreadable number is absorbed here, at the cost of one record; any other
            // exception leaves the walk and ends the run.
            lecteur(lecture, f);
        } catch (const gep_de_dbf::ChampGEPIllisible& illisible) {
            lecture.Avertissements.push_back(TraduireCleFormat(
                "GepDeDBFNombreIllisible_SSS", {f.NomFichier, std::to_string(f.NumeroArticle), illisible.Champ}));
        }
        return false;
    });
}

uint32_t DureeGEPEnPas(double heures)
{
    if (!(heures > 0))
        return 0;
    // Beyond a year of hours a value is a mistake of the file: kept within the field.
    const double demiHeures = std::round(std::min(heures, 1e6) * 2);
    // A positive duration gives at least one step: 1.5 hours make 3, and 0.1 hour, which rounds to
    // 0, makes 1. Without this a short service would look like one that has no hours.
    return demiHeures < 1 ? 1 : uint32_t(demiHeures);
}

double DureeDemiHeuresGEP(int64_t demiHeures)
{
    if (demiHeures <= 0)
        return 0;
    const int64_t minutesHeure = std::llround(InfosBase().DureeHeure * 24 * 60);
    // Adding one before halving rounds a half minute up. With an hour of 55 minutes, 3 half-hours
    // make (165 + 1) / 2 = 83 minutes. The cap on the count keeps the product far from
    // overflowing.
    const int64_t minutes = (std::min<int64_t>(demiHeures, 1000000) * minutesHeure + 1) / 2;
    return double(minutes) / (24 * 60);
}

bool ChercherDivisionGEPSouple(TLectureGEP& lecture, std::string_view code)
{
    // Both ways of searching leave parts of divisions out: the map through `true`, the exact
    // search through `false`.
    return gep_de_dbf::ChercherSouple<TDivisionGEP>(lecture.Divisions, TableDivisionGEP, true, code, [](const std::string& c) {
        return ChercherDivisionGEP(EtablissementCourant(), false, c);
    });
}

bool ChercherGroupeGEPSouple(TLectureGEP& lecture, std::string_view code)
{
    return gep_de_dbf::ChercherSouple<TGroupeGEP>(lecture.Groupes, TableGroupeGEP, false, code,
                                      [](const std::string& c) { return ChercherGroupeGEP(EtablissementCourant(), c); });
}

uint32_t ChercherLieuNaissanceGEP(const std::string& ville, const std::string& departement, const std::string& pays)
{
    // Three ways to write a place: "SAINT-DENIS (974)" overseas with all three digits, the bare
    // town beyond "095", and "LYON (69)" for "069" otherwise. They have to agree with the names
    // that LireTCDP creates.
    const bool outreMer = departement > "970" && departement < "990";
    std::string nom;
    if (outreMer)
        nom = ville + " (" + departement + ")";
    else if (departement > "095")
        nom = ville;
    else
        nom = ville + " (" + departement.substr(std::min<size_t>(1, departement.size()), 2) + ")";
    if (ChercherLieuParLibelle(nom))
        return XiNumeroCourant(cadre::Handle(TableLieu));
    // Beyond "095" a place that is not known is not created, save overseas and for "999".
    if (departement > "095" && !outreMer && departement != "999")
        return 0;
    // With department "999" the town field is used as a country's name, and the country is created
    // if it is missing.
    if (departement == "999" && !ville.empty() && !ChercherPaysParNom(ville))
        CreerPays(ville, ville, pays);
    return !nom.empty() && CreerLieu(nom) ? XiNumeroCourant(cadre::Handle(TableLieu)) : 0;
}

uint8_t ModaliteElectionDeLettre(char lettre)
{
    // Capitals only: ModaliteElection raises the letter before it calls.
    switch (lettre) {
    case 'S': return 1;
    case 'O': return 2;
    case 'F': return 3;
    case 'N': return 4;
    case 'X': return 5;
    default: return 0;
    }
}

bool CodeClasseAvecBlancsDeTete(uint8_t mode)
{
    // Both are needed: the option set to 2 and a student run. In other runs the leading blanks of
    // a class code are dropped as for any other text.
    return OptionPremierEtablissement() == 2 && (mode & (16 | 32)) != 0;
}

// ---- The reading run of a GEP folder.

namespace gep_de_dbf {

// One row of a variant: a data element, or a file with its description and whether it is a main one.
struct DeclarationFichierGEP {
    std::string Nom;
    std::string Description;
    bool Principal;
};
struct DeclarationLienGEP {
    const char* Element;
    const char* Dependance;
    bool Obligatoire;
};

// LireFichiersGEP visits the elements in this order, and some readers rely on it: the discipline
// labels come after the services, the students after their guardians. The names are also the keys
// by which the links below find them.
const char* const ElementsVarianteA[] = {"Etablissement", "Constantes", "Matières", "Alternances", "Modalités",
                                         "Professeurs", "Classes", "Groupes", "Liens groupe/classe",
                                         "Indemnités P.P.", "MEF", "Liens MEF/classe", "Liens MEF/matière",
                                         "Responsables", "Elèves", "Liens Groupes/Elève", "Salles", "Services",
                                         "Libellés disciplines", "Calendrier"};
// The last value marks the main files, the ones whose dates are compared before the reading.
const DeclarationFichierGEP FichiersVarianteA[] = {
    {"F_UAA.DBF", "(Identité Etablissement)", false}, {"F_UAM.DBF", "(Type Etablissement)", false},
    {"X_CST.DBF", "(Constantes)", true},              {"X_TMT.DBF", "(Liste des matières)", true},
    {"F_TMT.DBF", "(Si matière ETP)", false},         {"X_ALT.DBF", "(Liste des alternances)", true},
    {"X_TMC.DBF", "(Liste des modalités)", true},     {"X_IND.DBF", "(Liste des professeurs)", true},
    {"F_TSA.DBF", "(AHE)", false},                    {"F_TGR.DBF", "(grades)", false},
    {"F_TMO.DBF", "(modalités de service)", false},   {"F_TMA.DBF", "(modalités d'affectation)", false},
    {"F_TFC.DBF", "(fonctions)", false},              {"F_SAF.DBF", "(natures de support)", false},
    {"F_OCC.DBF", "(supports)", false},               {"F_ECH.DBF", "(grades)", false},
    {"F_NTE.DBF", "(inspection)", false},             {"F_MSE.DBF", "(modalites de service)", false},
    {"F_WIND.DBF", "(liens avec professeur)", false}, {"F_WVSD.DBF", "(AHE-E)", false},
    {"F_AFF.DBF", "(modalites d'affectation)", false}, {"F_AGT.DBF", "(grades)", false},
    {"X_DIV.DBF", "(Liste des classes)", true},       {"X_GRO.DBF", "(Liste des groupes)", true},
    {"X_GPD.DBF", "(Liens groupes/classes)", true},   {"X_TIH.DBF", "(Liste des indemnités P.P.)", true},
    {"X_MEF.DBF", "(Liste des MEF)", true},           {"X_DAF.DBF", "(Liens MEF/classe)", true},
    {"X_PRG.DBF", "(Liens MEF/matière)", true},       {"F_PRG.DBF", "(Durée service, min, max et dédoublée)", false},
    {"F_TCDP.DBF", "(Lieux)", false},                 {"F_TABN.DBF", "(Régime)", false},
    {"F_ERE.DBF", "(Responsables des élèves)", false}, {"F_ELE.DBF", "(Liste des élèves)", false},
    {"F_EAG.DBF", "(Liens Groupes/Elève)", false},    {"X_SAL.DBF", "(Liste des salles)", true},
    {"X_MEN.DBF", "(Liste des services)", true},      {"F_MEN.DBF", "(Discipline des services)", false},
    {"F_TDI.DBF", "(Libellé discipline)", false},     {"F_CAL.DBF", "(Calendrier)", false},
};
const char* const FichiersProfesseursGEP[] = {"F_TGR.DBF", "F_TMO.DBF", "F_TMA.DBF", "F_TFC.DBF", "F_SAF.DBF",
                                              "F_OCC.DBF", "F_ECH.DBF", "F_NTE.DBF", "F_MSE.DBF", "F_WIND.DBF",
                                              "F_WVSD.DBF", "F_AFF.DBF", "F_AGT.DBF"};

// The files of variant A that another variant keeps, with their rows.
std::vector<DeclarationFichierGEP> FichiersDeA(std::initializer_list<const char*> noms)
{
    std::vector<DeclarationFichierGEP> v;
    // The result follows the order of the names asked for, and a name that variant A lacks adds
    // nothing.
    for (const char* nom : noms)
        for (const DeclarationFichierGEP& d : FichiersVarianteA)
            if (d.Nom == nom)
                v.push_back(d);
    return v;
}

// What one kind of run needs before the folder is looked at. Links go by name at this stage and
// become positions in ConstruireGrapheFichiersGEP; a link's values are the element, what it
// depends on, and whether it is required.
struct VarianteGEP {
    std::vector<std::string> Elements;
    std::vector<DeclarationFichierGEP> Fichiers;
    std::vector<std::tuple<std::string, std::string, bool>> Liens;
    // Readers by name, where a file of the student runs takes the main file's reader.
    std::vector<std::pair<std::string, std::string>> LecteursDe;
};

void LiensProfesseurs(VarianteGEP& v)
{
    // The teachers' list comes first: the readers of the later files find a teacher by NUMIND and
    // pass over those who are missing.
    v.Liens.emplace_back("Professeurs", "X_IND.DBF", true);
    v.Liens.emplace_back("Professeurs", "F_TSA.DBF", false);
    for (const char* f : FichiersProfesseursGEP)
        v.Liens.emplace_back("Professeurs", f, false);
}

// The students, their groups and their guardians.
void LiensEleves(VarianteGEP& v)
{
    // These come ahead of F_ELE.DBF because links are followed in order: classes, subjects, MEF
    // and guardians have to be in the tables when a student's row looks for them.
    for (const char* d : {"F_TCDP.DBF", "F_TABN.DBF", "Classes", "Matières", "MEF", "Responsables"})
        v.Liens.emplace_back("Elèves", d, false);
    v.Liens.emplace_back("Elèves", "F_ELE.DBF", true);
    v.Liens.emplace_back("Liens Groupes/Elève", "F_EAG.DBF", true);
    v.Liens.emplace_back("Liens Groupes/Elève", "Groupes", true);
    v.Liens.emplace_back("Liens Groupes/Elève", "Elèves", true);
    v.Liens.emplace_back("Responsables", "F_ERE.DBF", true);
}

// What a row of variant A's links is: a link, required or not, or the place of the teacher or student links.
enum class SorteLienA : uint8_t { Requis, Facultatif, DesProfesseurs, DesEleves };
using enum SorteLienA;
// Variant A's links in their order: element, what it depends on, its sort. Without constants (mode 64), the
// constants' links are left out.
const std::tuple<const char*, const char*, SorteLienA> LiensVarianteA[] = {
    {"Constantes", "X_CST.DBF", Requis},
    {"Matières", "X_TMT.DBF", Requis},
    {"Matières", "F_TMT.DBF", Facultatif},
    {"Alternances", "X_ALT.DBF", Requis},
    {"Modalités", "X_TMC.DBF", Requis},
    {"Professeurs", "", DesProfesseurs},
    {"Classes", "X_DIV.DBF", Requis},
    {"Classes", "Professeurs", Facultatif},
    {"Groupes", "X_GRO.DBF", Requis},
    {"Liens groupe/classe", "X_GPD.DBF", Requis},
    {"Liens groupe/classe", "Groupes", Requis},
    {"Liens groupe/classe", "Classes", Requis},
    {"Indemnités P.P.", "X_TIH.DBF", Requis},
    {"MEF", "X_MEF.DBF", Requis},
    {"MEF", "Indemnités P.P.", Facultatif},
    {"Liens MEF/classe", "X_DAF.DBF", Requis},
    {"Liens MEF/classe", "MEF", Requis},
    {"Liens MEF/classe", "Classes", Requis},
    {"Liens MEF/matière", "X_PRG.DBF", Requis},
    {"Liens MEF/matière", "F_PRG.DBF", Facultatif},
    {"Liens MEF/matière", "MEF", Requis},
    {"Liens MEF/matière", "Matières", Requis},
    {"Elèves", "", DesEleves},
    {"Salles", "X_SAL.DBF", Requis},
    {"Services", "X_MEN.DBF", Requis},
    {"Services", "F_MEN.DBF", Facultatif},
    {"Services", "Matières", Requis},
    {"Services", "Modalités", Facultatif},
    {"Services", "Professeurs", Requis},
    {"Services", "Classes", Requis},
    {"Services", "Groupes", Requis},
    {"Libellés disciplines", "F_TDI.DBF", Facultatif},
    {"Etablissement", "F_UAA.DBF", Requis},
    {"Etablissement", "F_UAM.DBF", Requis},
    {"Calendrier", "F_CAL.DBF", Facultatif},
};

VarianteGEP VarianteDeLaLecture(const TLectureGEP& l, uint8_t prefixe)
{
    VarianteGEP v;
    const uint8_t m = l.Mode;
    const auto lien = [&](const char* e, const char* d, bool r) { v.Liens.emplace_back(e, d, r); };
    // Modes 1, 4 and 64 share the full variant. Mode 64 differs by its missing constants, which
    // have to go from the elements, the files and the links alike.
    if (l.Genre == FichiersDeGEP && (m == 1 || m == 4 || m == 64)) {
        for (const char* e : ElementsVarianteA)
            if (!(m == 64 && std::string_view(e) == "Constantes"))
                v.Elements.emplace_back(e);
        for (const DeclarationFichierGEP& d : FichiersVarianteA)
            if (!(m == 64 && d.Nom == "X_CST.DBF"))
                v.Fichiers.push_back(d);
        for (const auto& [e, d, sorte] : LiensVarianteA) {
            if (m == 64 && std::string_view(e) == "Constantes")
                continue;
            // The two marker rows are replaced by a whole block at their place, so the teachers
            // are still read before the classes that refer to them.
            if (sorte == DesProfesseurs)
                LiensProfesseurs(v);
            else if (sorte == DesEleves)
                LiensEleves(v);
            else
                lien(e, d, sorte == Requis);
        }
    } else if (l.Genre == FichiersDeGEP && m == 2) {
        v.Elements = {"Etablissement", "Constantes", "Matières", "Alternances", "Modalités", "Professeurs",
                      "Classes", "Groupes", "Liens groupe/classe", "Indemnités P.P.", "MEF", "Liens MEF/classe",
                      "Liens MEF/matière", "Salles", "Services"};
        v.Fichiers = FichiersDeA({"F_UAA.DBF", "X_CST.DBF", "X_TMT.DBF", "X_ALT.DBF", "X_TMC.DBF", "X_IND.DBF",
                                  "X_DIV.DBF", "X_GRO.DBF", "X_GPD.DBF", "X_TIH.DBF", "X_MEF.DBF", "X_DAF.DBF",
                                  "X_PRG.DBF", "X_SAL.DBF", "X_MEN.DBF", "F_MEN.DBF"});
        // Mode 2 has a shorter list in which each link is required: one missing file makes the
        // elements that depend on it incomplete.
        for (auto [e, d] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Etablissement", "F_UAA.DBF"}, {"Constantes", "X_CST.DBF"}, {"Matières", "X_TMT.DBF"},
                 {"Alternances", "X_ALT.DBF"}, {"Modalités", "X_TMC.DBF"}, {"Professeurs", "X_IND.DBF"},
                 {"Classes", "X_DIV.DBF"}, {"Groupes", "X_GRO.DBF"}, {"Liens groupe/classe", "X_GPD.DBF"},
                 {"Liens groupe/classe", "Groupes"}, {"Liens groupe/classe", "Classes"},
                 {"Indemnités P.P.", "X_TIH.DBF"}, {"MEF", "X_MEF.DBF"}, {"Liens MEF/classe", "X_DAF.DBF"},
                 {"Liens MEF/classe", "MEF"}, {"Liens MEF/classe", "Classes"}, {"Liens MEF/matière", "X_PRG.DBF"},
                 {"Liens MEF/matière", "MEF"}, {"Liens MEF/matière", "Matières"}, {"Salles", "X_SAL.DBF"},
                 {"Services", "X_MEN.DBF"}, {"Services", "F_MEN.DBF"}, {"Services", "Matières"},
                 {"Services", "Professeurs"}, {"Services", "Classes"}, {"Services", "Groupes"}})
            lien(e, d, true);
    } else if (l.Genre == FichiersDeGEP && m == 8) {
        // Mode 8 concerns the teachers alone, and it is the mode for which LireFichiersGEP does
        // not recreate the GEP tables.
        v.Elements = {"Etablissement", "Professeurs"};
        v.Fichiers = FichiersDeA({"F_UAA.DBF", "X_IND.DBF", "F_TSA.DBF"});
        for (const char* nom : FichiersProfesseursGEP)
            for (const DeclarationFichierGEP& d : FichiersDeA({nom}))
                v.Fichiers.push_back(d);
        lien("Etablissement", "F_UAA.DBF", true);
        LiensProfesseurs(v);
    } else if (l.Genre == FichiersDeGEP && (m == 16 || m == 32)) {
        v.Elements = {"Etablissement", "Matières", "Classes", "MEF", "Liens MEF/classe", "Liens MEF/matière",
                      "Groupes", "Liens groupe/classe", "Responsables", "Elèves", "Liens Groupes/Elève"};
        v.Fichiers = FichiersDeA({"F_UAA.DBF"});
        static const std::string noms[][2] = {{"TMT.DBF", "(Liste des matières)"}, {"DIV.DBF", "(Liste des classes)"},
                                              {"MEF.DBF", "(Liste des MEF)"},      {"DAF.DBF", "(Liens MEF/classe)"},
                                              {"PRG.DBF", "(Liens MEF/matière)"},  {"GRO.DBF", "(Liste des groupes)"},
                                              {"GPD.DBF", "(Liens groupes/classes)"}};
        std::vector<std::string> principaux;
        // The prefix depends on how the folder was produced, so these seven names are made at run
        // time.
        for (const auto& n : noms)
            principaux.push_back(NomFichierGEP(n[0], prefixe));
        for (size_t i = 0; i < principaux.size(); ++i) {
            v.Fichiers.push_back({principaux[i], noms[i][1], true});
            // The reader is chosen by the X_ name whatever the prefix. Without this, F_TMT.DBF and
            // F_PRG.DBF would go to LireFTMT and LireFPRG, which complete existing records and
            // create none.
            v.LecteursDe.emplace_back(principaux[i], "X_" + noms[i][0]);
        }
        for (const DeclarationFichierGEP& d : FichiersDeA({"F_TCDP.DBF", "F_TABN.DBF", "F_ERE.DBF", "F_ELE.DBF", "F_EAG.DBF"}))
            v.Fichiers.push_back(d);
        // The indexes follow the order of `noms`: 0 subjects, 1 classes, 2 MEF, 3 MEF to classes,
        // 4 MEF to subjects, 5 groups, 6 groups to classes. Moving a row there means renumbering
        // the links below.
        const auto p = [&](size_t i) { return principaux[i]; };
        v.Liens = {{"Etablissement", "F_UAA.DBF", true}, {"Matières", p(0), true}, {"Classes", p(1), true},
                   {"MEF", p(2), true}, {"Liens MEF/classe", p(3), true}, {"Liens MEF/classe", "MEF", true},
                   {"Liens MEF/classe", "Classes", true}, {"Liens MEF/matière", p(4), true},
                   {"Liens MEF/matière", "MEF", true}, {"Liens MEF/matière", "Matières", true},
                   {"Groupes", p(5), true}, {"Liens groupe/classe", p(6), true},
                   {"Liens groupe/classe", "Groupes", true}, {"Liens groupe/classe", "Classes", true}};
        LiensEleves(v);
    } else if (l.Genre == FichiersDuSecondLogiciel && (m == 1 || m == 2 || m == 4)) {
        v.Elements = {"Matières", "Professeurs", "Classes", "Groupes", "Liens groupe/classe", "Salles", "Services"};
        v.Fichiers = FichiersDeA({"X_TMT.DBF", "X_IND.DBF", "X_DIV.DBF", "X_GRO.DBF", "X_GPD.DBF", "X_SAL.DBF", "X_MEN.DBF"});
        for (auto [e, d] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"Matières", "X_TMT.DBF"}, {"Professeurs", "X_IND.DBF"}, {"Classes", "X_DIV.DBF"},
                 {"Groupes", "X_GRO.DBF"}, {"Liens groupe/classe", "X_GPD.DBF"}, {"Liens groupe/classe", "Groupes"},
                 {"Liens groupe/classe", "Classes"}, {"Salles", "X_SAL.DBF"}, {"Services", "X_MEN.DBF"},
                 {"Services", "Matières"}, {"Services", "Professeurs"}, {"Services", "Classes"}, {"Services", "Groupes"}})
            lien(e, d, true);
    }
    // Any other pair of genre and mode leaves the variant empty, and the graph made from it has
    // neither elements nor files.
    return v;
}

// Days since 1899-12-30 of a file's last write; 0 when it cannot be read.
double DateDeFichierGEP(const std::filesystem::path& chemin)
{
    std::error_code erreur;
    const auto date = std::filesystem::last_write_time(chemin, erreur);
    if (erreur)
        return 0;
    const auto secondes =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(date).time_since_epoch()).count();
    // 25569 is the number of days from 1899-12-30 to 1970-01-01, where the system clock starts;
    // noon on that last day, 43200 seconds, gives 25569.5. The time is UTC.
    return 25569.0 + double(secondes) / 86400.0;
}

// The file of that name in the folder alone, its name's case ignored as GEP's own system does.
std::filesystem::path LocaliserFichierGEP(const std::string& dossier, const std::string& nom, bool& trouve)
{
    namespace fs = std::filesystem;
    const fs::path exact = fs::path(dossier) / nom;
    std::error_code erreur;
    // The exact name is tried first, and the folder is gone through only if that fails. The error
    // code keeps an unreadable folder from throwing: it simply counts as a file not found.
    trouve = fs::is_regular_file(exact, erreur);
    if (trouve)
        return exact;
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin; it.increment(erreur))
        if (Majuscules(it->path().filename().string()) == Majuscules(nom) && it->is_regular_file(erreur)) {
            trouve = true;
            return it->path();
        }
    // Not found: the path as asked is still returned, and `trouve` is what tells the two cases
    // apart.
    return exact;
}

bool EstElementDonnees(const TDescriptionGEP& d, size_t i) { return i < d.Elements.size() && !d.Elements[i].EstFichier; }

// Every data element with no file among its direct dependencies goes, with the links that touch it.
void RetirerElementsSansFichier(TDescriptionGEP& d)
{
    for (bool retire = true; retire;) {
        retire = false;
        for (size_t i = 0; i < d.Elements.size(); ++i) {
            if (d.Elements[i].EstFichier)
                continue;
            // A file that the variant declares counts here even when the folder lacks it;
            // completeness is judged elsewhere.
            const bool avecFichier = std::any_of(d.Liens.begin(), d.Liens.end(), [&](const TLienGEP& l) {
                return l.Element == i && d.Elements[l.Dependance].EstFichier;
            });
            if (avecFichier)
                continue;
            d.Elements.erase(d.Elements.begin() + std::ptrdiff_t(i));
            // The links of the removed element go before the others are renumbered: afterwards its
            // position means the next element. With position 2 removed, a link from 3 to 4 becomes
            // one from 2 to 3.
            std::erase_if(d.Liens, [&](const TLienGEP& l) { return l.Element == i || l.Dependance == i; });
            for (TLienGEP& l : d.Liens) {
                l.Element -= l.Element > i ? 1 : 0;
                l.Dependance -= l.Dependance > i ? 1 : 0;
            }
            retire = true;
            // The positions have moved, so the search starts again from the first element.
            break;
        }
    }
}

bool ElementIncomplet(const TDescriptionGEP& d, size_t i, std::vector<uint8_t>& enCours)
{
    const TElementGEP& e = d.Elements[i];
    // For an element Present means wanted, for a file that it was found; either way its absence
    // makes whatever requires it incomplete.
    if (!e.Present)
        return true;
    if (e.EstFichier)
        return false;
    // A loop of required links (none is declared) must not recurse for ever.
    if (enCours[i] != 0)
        return false;
    enCours[i] = 1;
    bool incomplet = false;
    // Optional links are ignored and the required ones are followed down: without X_GRO.DBF the
    // groups are incomplete, and so are the links between groups and classes, which require them.
    for (const TLienGEP& l : d.Liens)
        if (l.Element == i && l.Obligatoire && ElementIncomplet(d, l.Dependance, enCours)) {
            incomplet = true;
            break;
        }
    // The mark covers the path being followed only. It is removed on the way back so that an
    // element reached by two paths is judged properly each time.
    enCours[i] = 0;
    return incomplet;
}

int64_t MinutesDe(double date) { return int64_t(std::floor(date * 24 * 60 + 1e-6)); }

// The main files whose date counts: present, dated, and needed by no data element left unwanted.
std::vector<size_t> FichiersDatesGEP(const TDescriptionGEP& d)
{
    std::vector<size_t> fichiers;
    for (size_t i = 0; i < d.Elements.size(); ++i) {
        const TElementGEP& e = d.Elements[i];
        if (!e.EstFichier || !e.Principal || !e.Present || !(e.DateFichier > 0))
            continue;
        const bool pourNonVoulu = std::any_of(d.Liens.begin(), d.Liens.end(), [&](const TLienGEP& l) {
            return l.Dependance == i && !d.Elements[l.Element].Present;
        });
        if (!pourNonVoulu)
            fichiers.push_back(i);
    }
    // Sorting by name fixes which file comes first, and the first one is the reference for the
    // comparison of dates.
    std::sort(fichiers.begin(), fichiers.end(),
              [&](size_t a, size_t b) { return Majuscules(d.Elements[a].Nom) < Majuscules(d.Elements[b].Nom); });
    return fichiers;
}

// Reads one file of the description, once; a file present that cannot be opened stops the run, which would
// otherwise leave the tables it had emptied without their records.
void LireFichierDeLaDescription(TLectureGEP& l, const TElementGEP& e)
{
    // A file that is absent or has no reader is passed over in silence; whether that matters was
    // decided by the completeness of its element.
    if (!e.Present || e.Lecteur == nullptr)
        return;
    TFichierDBase f;
    std::string refus;
    if (!DBaseOuvrir(e.Chemin, f, refus))
        throw ELectureGEPRefusee(refus);
    try {
        LireEnregistrementsGEP(l, f, e.Lecteur);
    } catch (...) {
        // Closed here too before the exception goes on, since the run ends but the program does
        // not.
        DBaseFermer(f);
        throw;
    }
    DBaseFermer(f);
}

void Visiter(TLectureGEP& l, const TDescriptionGEP& d, size_t i, std::vector<uint8_t>& visites)
{
    // Marked before its dependencies are followed, so a file that several elements share is read
    // once and a loop of links comes to an end.
    if (visites[i] != 0)
        return;
    visites[i] = 1;
    const TElementGEP& e = d.Elements[i];
    if (e.EstFichier) {
        LireFichierDeLaDescription(l, e);
        return;
    }
    std::vector<uint8_t> enCours(d.Elements.size(), 0);
    // An incomplete element is left out together with its dependencies, though one of its files
    // may still be reached through another element.
    if (ElementIncomplet(d, i, enCours))
        return;
    for (const TLienGEP& lien : d.Liens)
        if (lien.Element == i)
            Visiter(l, d, lien.Dependance, visites);
}

// What a failed run puts back: every table of the base, its settings and its holiday weeks.
class SauvegardeLectureGEP {
public:
    SauvegardeLectureGEP()
    {
        FBase = BaseCourante();
        // Copies that exist already belong to whoever made them: they are neither used nor
        // released here, and a restoration then covers the settings and the holiday weeks alone.
        if (FBase != nullptr && !FBase->CopiesExistent) {
            FBase->DupliquerTables();
            FTables = true;
        }
        CopierInfosBase(InfosBase(), FInfos);
        FSemaines = SemainesFeriees();
    }
    ~SauvegardeLectureGEP()
    {
        // After a run that succeeds, the copies are no longer needed and are released here.
        if (FTables)
            FBase->LibererCopies();
    }
    // Not copyable: two objects holding the same copies would both release them.
    SauvegardeLectureGEP(const SauvegardeLectureGEP&) = delete;
    SauvegardeLectureGEP& operator=(const SauvegardeLectureGEP&) = delete;
    void Restaurer()
    {
        if (FTables)
            FBase->RestaurerTables(false);
        // The copies are spent, and clearing the flag keeps the destructor from releasing them
        // again.
        FTables = false;
        CopierInfosBase(FInfos, InfosBase());
        SemainesFeriees() = FSemaines;
    }

private:
    TNetBase* FBase = nullptr;
    bool FTables = false;
    TypeInfosBase FInfos;
    TypeDomaineHebdomadaire FSemaines{};
};

// A folder's key of the session values: the establishment number, of letters and digits only.
std::string CleDossierBaseGEP(uint32_t etablissement)
{
    std::string rne = SansBlancs(cadre::Texte(TableEtablissement, etablissement, offsetof(TEtablissement, NumeroRNE),
                                              sizeof(TEtablissement::NumeroRNE)));
    // " 075-0001 x" becomes "0750001x". With nothing left the key is empty, and the callers take
    // that to mean that the establishment has no folder of its own.
    std::erase_if(rne, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return rne.empty() ? std::string() : "ExportBaseGEP " + rne;
}

} // namespace gep_de_dbf

int32_t TDescriptionGEP::Trouver(std::string_view nom) const
{
    for (size_t i = 0; i < Elements.size(); ++i)
        if (Elements[i].Nom == nom)
            return int32_t(i);
    return -1;
}

std::string NomFichierGEP(std::string_view nomCourt, uint8_t prefixe)
{
    return std::string(prefixe == 1 ? "X_" : "F_") + std::string(nomCourt);
}

bool ConstruireGrapheFichiersGEP(TLectureGEP& lecture, TDescriptionGEP& d, const std::string& dossier, uint8_t prefixe,
                                 bool ouvertParMenu)
{
    using namespace gep_de_dbf;
    // The description starts from nothing, so it is left empty when mode 0 is refused just below.
    d = TDescriptionGEP{};
    if (lecture.Mode == 0)
        return false;
    const VarianteGEP v = VarianteDeLaLecture(lecture, prefixe);
    const bool eleves = (lecture.Mode & (16 | 32)) != 0;
    for (const std::string& nom : v.Elements) {
        TElementGEP e;
        e.Nom = nom;
        // Outside the student runs these three elements exist but start as not wanted, so the
        // reading skips them until they are asked for.
        e.Present = eleves || (nom != "Elèves" && nom != "Responsables" && nom != "Liens Groupes/Elève");
        d.Elements.push_back(std::move(e));
    }
    for (const DeclarationFichierGEP& f : v.Fichiers) {
        TElementGEP e;
        e.EstFichier = true;
        e.Nom = f.Nom;
        e.Description = f.Description;
        e.Principal = f.Principal;
        // The reader follows the file's own name, except where the variant redirects it to another
        // file's reader.
        std::string lecteur = f.Nom;
        for (const auto& [nom, de] : v.LecteursDe)
            if (nom == f.Nom)
                lecteur = de;
        e.Lecteur = LecteurFichierGEP(lecteur);
        bool trouve = false;
        const std::filesystem::path chemin = LocaliserFichierGEP(dossier, f.Nom, trouve);
        e.Chemin = chemin.string();
        e.Present = trouve;
        if (trouve) {
            e.DateFichier = DateDeFichierGEP(chemin);
            ++d.FichiersTrouves;
        }
        d.Elements.push_back(std::move(e));
    }
    for (const auto& [element, dependance, obligatoire] : v.Liens) {
        const int32_t a = d.Trouver(element), b = d.Trouver(dependance);
        // A link that names something the variant lacks is dropped. Optional links are kept only
        // when the run is opened from the menu; otherwise files such as F_TMT.DBF stay in the
        // description but nothing leads to them.
        if (a < 0 || b < 0 || !(obligatoire || ouvertParMenu))
            continue;
        const bool deja = std::any_of(d.Liens.begin(), d.Liens.end(), [&](const TLienGEP& l) {
            return l.Element == size_t(a) && l.Dependance == size_t(b);
        });
        if (!deja)
            d.Liens.push_back({obligatoire, size_t(a), size_t(b)});
    }
    // Done last, once all the links are in place, because it judges each element by them and
    // shifts positions.
    RetirerElementsSansFichier(d);
    return true;
}

bool ElementGEPIncomplet(const TDescriptionGEP& d, size_t element)
{
    // A position beyond the list counts as incomplete, which keeps callers from reading it.
    if (element >= d.Elements.size())
        return true;
    std::vector<uint8_t> enCours(d.Elements.size(), 0);
    return gep_de_dbf::ElementIncomplet(d, element, enCours);
}

bool ElementGEPAvecLienObligatoire(const TDescriptionGEP& d, size_t element)
{
    return std::any_of(d.Liens.begin(), d.Liens.end(), [&](const TLienGEP& l) {
        return l.Obligatoire && (l.Element == element || l.Dependance == element);
    });
}

void RepartirDependancesGEP(const TDescriptionGEP& d, size_t element, std::vector<size_t>& obligatoires,
                            std::vector<size_t>& facultatives)
{
    obligatoires.clear();
    facultatives.clear();
    for (const TLienGEP& l : d.Liens)
        if (l.Element == element)
            (l.Obligatoire ? obligatoires : facultatives).push_back(l.Dependance);
}

size_t NombreElementsDonneesGEP(const TDescriptionGEP& d)
{
    return size_t(std::count_if(d.Elements.begin(), d.Elements.end(), [](const TElementGEP& e) { return !e.EstFichier; }));
}

int32_t HauteurLigneElementGEP(const TDescriptionGEP& d, size_t element)
{
    if (!gep_de_dbf::EstElementDonnees(d, element) || !d.Elements[element].Deplie)
        return 20;
    std::vector<size_t> obligatoires, facultatives;
    RepartirDependancesGEP(d, element, obligatoires, facultatives);
    // Required and optional dependencies stand in two columns, so the longer one sets the height:
    // 3 and 5 give 100. The inner max keeps one line for an element that has none.
    return 20 * int32_t(std::max<size_t>(1, std::max(obligatoires.size(), facultatives.size())));
}

bool ControlerDatesFichiersGEP(TLectureGEP& lecture, const TDescriptionGEP& d)
{
    using namespace gep_de_dbf;
    const uint8_t m = lecture.Mode;
    if (m != 2 && m != 4 && m != 64)
        return true;
    const std::vector<size_t> fichiers = FichiersDatesGEP(d);
    if (fichiers.empty())
        return true;
    // Each file is compared with the first one by name, not with its neighbour. Whole minutes are
    // used: 10:00 against 10:15 is accepted, against 10:16 it is a gap.
    const int64_t reference = MinutesDe(d.Elements[fichiers.front()].DateFichier);
    const bool ecart = std::any_of(fichiers.begin(), fichiers.end(), [&](size_t i) {
        return std::llabs(MinutesDe(d.Elements[i].DateFichier) - reference) > 15;
    });
    // Only mode 2 asks the user, and any answer but yes stops the run before anything is written.
    // The other modes go on in spite of the gap.
    if (ecart && m == 2 &&
        AfficherMessage(true, TraduireCle("GepDeDBFPoursuivreMalgreDates"),
                        TraduireCleFormat("GepDeDBFDatesDifferentes_S", {NomLogicielGestion(0)}), true, 0,
                        BoutonsMessage::Oui | BoutonsMessage::Non, 1) != ResultatMessage::Oui)
        return false;
    // The establishment keeps the latest of the dates, not that of the reference file.
    double derniere = 0;
    for (size_t i : fichiers)
        derniere = std::max(derniere, d.Elements[i].DateFichier);
    ModifierDateFichiersGEPEtablissementCourant(0);
    ModifierDateFichiersGEPEtablissementCourant(derniere);
    return true;
}

bool LireFichiersGEP(TLectureGEP& lecture, const TDescriptionGEP& d, const std::string& dossier)
{
    using namespace gep_de_dbf;
    lecture.LectureInterrompue = false;
    lecture.Echec.clear();
    // Taken before the date check, which already writes the establishment's date of the files.
    SauvegardeLectureGEP sauvegarde;
    if (!ControlerDatesFichiersGEP(lecture, d)) {
        // Nothing needs restoring here: a refused check has not written the date yet.
        lecture.LectureInterrompue = true;
        return false;
    }
    try {
        // Every mode but 8 starts from recreated tables; a run for the teachers alone has to keep
        // what is already there.
        if ((lecture.Mode & (1 | 2 | 4 | 16 | 32 | 64)) != 0)
            RecreerTablesGEP(lecture.Mode);
        // The counter restarts with the run, and ReleverNumeroService raises it as the services
        // are read.
        InfosBase().NumeroMaxServiceGEP = 0;
        lecture.MEFLus = false;
        lecture.DisciplineAjouteeParServices = false;
        lecture.CalendrierLu = false;
        // The code maps hold record numbers, which are worthless once the tables have been
        // recreated.
        lecture.Divisions = {};
        lecture.Groupes = {};
        CreerTablesPrevisionGEP();
        // Settled before the first record, because many readers choose their fields by the
        // version.
        lecture.Version = TesterVersionFichiersGEP(lecture.Genre, dossier, &lecture.Avertissements);
        InfosBase().VersionGEP = lecture.Version;
        // Filled for the whole folder before any reading: a reader asks about files that come
        // later to decide whether links may be deleted.
        lecture.Presents.clear();
        for (const TElementGEP& e : d.Elements)
            if (e.EstFichier && e.Present)
                lecture.Presents.insert(e.Nom);
        // Shared by all the elements of the run, so that a file needed by several of them is read
        // once.
        std::vector<uint8_t> visites(d.Elements.size(), 0);
        for (size_t i = 0; i < d.Elements.size(); ++i) {
            const TElementGEP& e = d.Elements[i];
            if (e.EstFichier || !e.Present)
                continue;
            // Counted as read only when its file was there to be read.
            if (e.Nom == "MEF" && !ElementGEPIncomplet(d, i))
                lecture.MEFLus = true;
            // Not tested for completeness itself: its present files are read whatever else it lacks.
            visites[i] = 1;
            for (const TLienGEP& l : d.Liens)
                if (l.Element == i)
                    Visiter(lecture, d, l.Dependance, visites);
        }
    } catch (const std::exception& e) {
        // The base goes back to its state before the run and the staging tables are released.
        // After a success they are left in place with their rows.
        sauvegarde.Restaurer();
        LibererTablesPrevisionGEP();
        lecture.LectureInterrompue = true;
        lecture.Echec = TraduireCleFormat("GepDeDBFLectureAbandonnee_S", {TexteException(e)});
        return false;
    }
    return true;
}

bool LireRNEFichierUAA(const std::string& dossier, std::string& rne, std::vector<std::string>* refus)
{
    using namespace gep_de_dbf;
    rne.clear();
    bool trouve = false;
    const std::filesystem::path chemin = LocaliserFichierGEP(dossier, "F_UAA.DBF", trouve);
    if (!trouve)
        return false;
    TFichierDBase f;
    std::string raison;
    if (!DBaseOuvrir(chemin.string(), f, raison)) {
        // The reason is passed on when the caller supplied a list; in either case the answer is
        // false with an empty RNE.
        if (refus != nullptr)
            refus->push_back(raison);
        return false;
    }
    // A DBF record starts with its deletion flag, a blank when it is live and "*" when it is
    // deleted. The blank sorts before the star, so a deleted first record gives no RNE.
    if (DBaseLireArticle(f, 1) && !f.Tampon.empty() && f.Tampon[0] < '*')
        rne = SansBlancs(Texte(f, "UAARNE"));
    DBaseFermer(f);
    return !rne.empty();
}

void EnregistrerDossierBaseGEP(uint32_t etablissement, const std::string& dossier)
{
    // With no usable establishment number there is no key, and the folder is not remembered.
    if (const std::string cle = gep_de_dbf::CleDossierBaseGEP(etablissement); !cle.empty())
        EcrireValeurSession(cle, dossier);
}

std::string LireDossierBaseGEP(uint32_t etablissement)
{
    std::string dossier;
    if (const std::string cle = gep_de_dbf::CleDossierBaseGEP(etablissement); !cle.empty())
        dossier = LireValeurSession(cle);
    // An establishment without a folder of its own falls back on the session's common one.
    return dossier.empty() ? LireValeurSession("Base GEP") : dossier;
}

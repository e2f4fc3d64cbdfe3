/*
 * Writes the SCONET records read from the XML files into the base's own tables, one Transferer per
 * kind of record, with nullptr meaning no error. A transfer fills a table's work record, adds it,
 * and when the addition is refused looks for the existing record instead. The number obtained is
 * kept as the correspondence of the SCONET record, and later transfers read it to link their own
 * rows. Order therefore matters: subjects, contracts and MEF before structures, structures before
 * students, students before their groups, options and guardians. TEtatTransfertSconet carries the
 * shared state: the mode, the ignored students and the establishments touched.
 */
#include "exchange/sts/sconet/ArticlesDbSconetVOK.h"

#include "datafile/CadreTables.h"
#include "datafile/MembresArticle.h"
#include "datafile/Xi.h"
#include "exchange/gep/import/gepdedbf.h"
#include "exchange/gep/tables/WinEleveGEP.h"
#include "exchange/gep/tables/WinMEFGEP.h"
#include "exchange/gep/tables/WinMatiereGEP.h"
#include "exchange/gep/tables/WinRelationDivisionMEFGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationGroupeEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereEleveGEP.h"
#include "exchange/gep/tables/WinRelationMatiereMEFGEP.h"
#include "exchange/gep/tables/WinResponsableGEP.h"
#include "exchange/gep/tables/WinResponsablesEleveGEP.h"
#include "framework/base/Crochets.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/OperationsEleves.h"
#include "model/records/TablesReference.h"
#include "model/records/WinContrat.h"
#include "model/records/WinDivisionGEP.h"
#include "model/records/WinEtablissement.h"
#include "model/records/WinGroupeGEP.h"
#include "model/records/WinLieu.h"
#include "model/records/WinPays.h"
#include "settings/InfosBase.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A referenced record that the lookup found but could not place.
constexpr uint32_t NumeroSconetInvalide = 0x7FFFFFFFu;

// Meant to be read straight after a search or an addition that succeeded, while the record
// concerned is still the table's current one.
uint32_t CourantSconet(const cadre::Table& t)
{
    return XiNumeroCourant(cadre::Handle(t));
}

// Gives a reference into the table's work record, not a copy. A later search or initialisation on
// the same table changes what it shows, so callers copy the record when they need it beyond that.
template <class T>
T& TravailSconet(const cadre::Table& t)
{
    return *cadre::Article<T>(t);
}

// The record read put in the table's work record, which keeps its position and identifier.
template <class T>
T& CopierDansTravailSconet(const cadre::Table& t, const T& lu)
{
    // The whole structure is assigned at once, which would also overwrite Position and Ident with
    // those of the record read. Both are saved first and put back after, so the work record keeps
    // its own identity.
    T& travail = TravailSconet<T>(t);
    const int32_t position = travail.Position;
    const uint32_t ident = travail.Ident;
    travail = lu;
    travail.Position = position;
    travail.Ident = ident;
    return travail;
}

// Works byte by byte. The cast to unsigned char is required because std::toupper is undefined for
// negative values, which accented bytes have where char is signed.
std::string MajusculesSconet(std::string t)
{
    for (char& c : t)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The text as a field of that width (capacity + 1) keeps it: what is compared with the stored value.
std::string CoupeSconet(std::string_view texte, size_t largeur)
{
    // The text goes through a scratch field of the same width and is read back. A search made with
    // the uncut text would miss a record whose stored text had been shortened. With a width of 11,
    // at most 10 characters remain.
    std::vector<uint8_t> champ(largeur);
    cadre::PoserTexte(champ.data(), 0, static_cast<uint16_t>(largeur), texte);
    return cadre::LireTexte(champ.data(), 0, static_cast<uint16_t>(largeur));
}

// Gives nullptr when the record has no base or when its base is not a SCONET transfer; callers
// then leave the record alone.
TEtatTransfertSconet* BaseSconetVOK(const TArticleDbXML& a)
{
    return dynamic_cast<TEtatTransfertSconet*>(a.Base);
}

// The SCONET record of a reference, owned by its table.
template <class T>
TArticle* ArticleSconet(const TArticleDbXML& a, uint32_t numero)
{
    // Zero means that there is no reference, and the invalid number that it could not be resolved.
    // Neither may reach the table, where they would be taken for record numbers.
    if (numero == 0 || numero == NumeroSconetInvalide)
        return nullptr;
    TTableDbXML* table = a.TableDe(ClassOf<T>());
    return table != nullptr ? table->Article(static_cast<int32_t>(numero)) : nullptr;
}

// An absent record reads as an empty text, so callers test the text alone and need no null check.
template <class T>
std::string TexteSconet(const TArticleDbXML& a, uint32_t numero, int32_t champ)
{
    TArticle* article = ArticleSconet<T>(a, numero);
    return article != nullptr ? article->GetString(champ) : std::string();
}

// The base record the transfer of a referenced SCONET record wrote; 0 when not known.
template <class T>
uint32_t CorrespondanceSconet(const TArticleDbXML& a, uint32_t numero)
{
    // A result depends on the referenced record having been transferred before this one. Zero
    // covers an empty reference, an unresolved one and a record that was left out or failed, and
    // callers treat these cases alike.
    uint32_t valeur = 0;
    if (numero == 0 || numero == NumeroSconetInvalide || !a.Correspondance(ClassOf<T>(), static_cast<int32_t>(numero), valeur))
        return 0;
    return valeur;
}

// Stores the base record under the number of this SCONET record, where CorrespondanceSconet finds
// it later. Transfers call it once the base record is known to exist.
void FixerCorrespondanceSconet(TArticleDbXML& a, uint32_t valeur)
{
    if (TTableDbXML* table = a.TableDe(a.Classe()))
        table->FixerCorrespondance(a.Numero(), valeur);
}

// The country of a label: by name, then by nationality, else created; 0 when all three fail.
uint32_t PaysDeLibelleSconet(const std::string& libelle, const std::string& code)
{
    // The order of the tests matters, since || stops at the first success and that call leaves its
    // country current for CourantSconet. Creation comes last so that a label already known as a
    // name or a nationality makes no second country. A new country gets the label as both its name
    // and its nationality.
    if (ChercherPaysParNom(CoupeSconet(libelle, VOK_LARGEUR(TPays, Nom))) ||
        ChercherPaysParNationalite(CoupeSconet(libelle, VOK_LARGEUR(TPays, Nationalite))) ||
        CreerPays(CoupeSconet(libelle, VOK_LARGEUR(TPays, Nom)), CoupeSconet(libelle, VOK_LARGEUR(TPays, Nationalite)),
                  CoupeSconet(code, VOK_LARGEUR(TPays, Code))))
        return CourantSconet(TablePays);
    return 0;
}

// The records of a table whose 32-bit field holds the value, deleted from the last.
void SupprimerOuSconet(const cadre::Table& t, size_t membre, uint32_t valeur)
{
    // The numbers are collected before any deletion, because deleting changes the index being
    // walked. `membre` is the byte offset of the compared field in the record.
    std::vector<uint32_t> numeros;
    for (uint32_t n : cadre::NumerosDansIndex(t, 0))
        if (cadre::SurArticle(t, n, false, [&](void* a) { return cadre::Lire32(a, static_cast<uint16_t>(membre)) == valeur; }))
            numeros.push_back(n);
    for (auto it = numeros.rbegin(); it != numeros.rend(); ++it)
        cadre::Supprimer(t, *it, true);
}

} // namespace

// ---- Shared rules ---------------------------------------------------------------------------------

bool TEtatTransfertSconet::EstEleveIgnore(uint32_t numero) const
{
    // Takes the number of the student in the SCONET table, not that of the base record, since an
    // ignored student has no base record.
    return std::find(ElevesIgnores.begin(), ElevesIgnores.end(), numero) != ElevesIgnores.end();
}

// Adding the same student twice keeps a single entry.
void TEtatTransfertSconet::AjouterEleveIgnore(uint32_t numero)
{
    if (!EstEleveIgnore(numero))
        ElevesIgnores.push_back(numero);
}

void TEtatTransfertSconet::AjouterEtablissement(uint32_t etablissement)
{
    // Zero, which means no establishment, and numbers already listed are dropped, so the list
    // holds distinct existing numbers in the order they were met.
    if (etablissement != 0 && std::find(Etablissements.begin(), Etablissements.end(), etablissement) == Etablissements.end())
        Etablissements.push_back(etablissement);
}

// Both sides are trimmed and put in capitals before the comparison, so " 01a " finds "01A". The
// search walks the whole table and the first match in index order wins; 0 means that none matches.
uint32_t EtablissementSconetDeRNE(std::string_view rne)
{
    const std::string cherche = MajusculesSconet(RogneTransfertSconet(rne));
    // Without this test a blank code would match the first establishment whose own code is blank.
    if (cherche.empty())
        return 0;
    for (uint32_t n : cadre::NumerosDansIndex(TableEtablissement, 0))
        if (MajusculesSconet(RogneTransfertSconet(cadre::Texte(TableEtablissement, n, offsetof(TEtablissement, NumeroRNE),
                                                      VOK_LARGEUR(TEtablissement, NumeroRNE)))) == cherche)
            return n;
    return 0;
}


std::string RogneTransfertSconet(std::string_view t)
{
    const size_t debut = t.find_first_not_of(" \t\r\n");
    // A text made of blanks alone has no first character to keep. Past this point at least one
    // exists, so the search from the end cannot fail. For example "\t 12 \n" gives "12".
    if (debut == std::string_view::npos)
        return std::string();
    const size_t fin = t.find_last_not_of(" \t\r\n");
    return std::string(t.substr(debut, fin - debut + 1));
}

// Used for telephone numbers: "01.23.45" gives "012345". A leading "+" is dropped like any other
// sign, and a text without digits gives an empty one.
std::string ChiffresSeuls(std::string_view texte)
{
    std::string chiffres;
    for (char c : texte)
        if (c >= '0' && c <= '9')
            chiffres += c;
    return chiffres;
}

// Splits "75001 PARIS" into "75001" and "PARIS". The result says just that the text was not blank:
// codePostal can still be empty when it is true.
bool SeparerCodePostal(std::string_view texte, std::string& codePostal, std::string& ville)
{
    // Both outputs are cleared first, so nothing from an earlier call survives when the text is
    // blank.
    codePostal.clear();
    ville.clear();
    const std::string t = RogneTransfertSconet(texte);
    if (t.empty())
        return false;
    size_t i = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    // Digits count as a postcode when a blank and then more text follow them. "75001" alone and
    // "12B RUE" both fail the test and go whole into ville. Since t is already trimmed, ville is
    // not empty after a successful split.
    if (i > 0 && i < t.size() && (t[i] == ' ' || t[i] == '\t')) {
        codePostal = t.substr(0, i);
        ville = RogneTransfertSconet(std::string_view(t).substr(i + 1));
    } else {
        ville = t;
    }
    return true;
}

// Builds the label under which a birth place is stored and searched: "PARIS" with "075" gives
// "PARIS (75)", "SAINT-DENIS" with "974" gives "SAINT-DENIS (974)", and a town with "999" stays
// alone.
std::string LibelleLieuNaissanceSconet(const std::string& commune, const std::string& departement)
{
    // The codes are compared as text, character by character, which lets "02A" pass and give
    // "(2A)". The leading zero is skipped by starting at 1; the min brings the start back to 0 for
    // an empty code, where substr(1) would throw.
    if (!(commune.empty() && departement.empty()) && departement <= "095")
        return commune + " (" + departement.substr(std::min<size_t>(1, departement.size()), 2) + ")";
    // Codes strictly between "970" and "990" keep their three characters, because the first one is
    // significant here and not a filler zero.
    if (departement > "970" && departement < "990")
        return commune + " (" + departement + ")";
    return commune;
}

uint8_t ModaliteElectionSconet(std::string_view code)
{
    // Only a text of exactly one character is converted; an empty or longer one gives 0. The
    // caller trims it beforehand.
    return code.size() == 1 ? ModaliteElectionDeLettre(code[0]) : 0;
}

// Checks the form alone: eight characters, digits or capitals. A lower-case letter is refused, so
// a caller that accepts one must put the text in capitals first.
bool NumeroRNEValide(std::string_view rne)
{
    if (rne.size() != 8)
        return false;
    for (char c : rne)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// ---- The school -----------------------------------------------------------------------------------

TErreurStatut* TArticleDbSconetBEECommunUAJVOK::Transferer()
{
    TEtatTransfertSconet* base = BaseSconetVOK(*this);
    const uint32_t etablissement = EtablissementCourant();
    if (base == nullptr || !ChercherEtablissement(etablissement))
        return nullptr;
    base->AjouterEtablissement(etablissement);
    // ChercherEtablissement has made the establishment current, and the Modifier calls from here
    // on act on that record.
    ModifierNomEtablissementCourant(CoupeSconet(GetString(2), VOK_LARGEUR(TEtablissement, Nom)));
    std::string adresse = GetString(6);
    for (int32_t champ = 7; champ <= 9; ++champ)
        if (const std::string ligne = GetString(champ); !ligne.empty())
            adresse += " " + ligne;
    ModifierAdresseEtablissementCourant(CoupeSconet(adresse, VOK_LARGEUR(TEtablissement, Adresse)));
    ModifierCPEtablissementCourant(CoupeSconet(GetString(18), VOK_LARGEUR(TEtablissement, CP)));
    // The town is a reference to the geography file; when it is not resolved, the town already
    // stored stays.
    if (TArticle* commune = ArticleSconet<TArticleDbSconetBEEGeoCommune>(*this, GetCardinal(19)))
        ModifierVilleEtablissementCourant(CoupeSconet(commune->GetString(2), VOK_LARGEUR(TEtablissement, Ville)));
    ModifierTelSecretariatEtablissementCourant(CoupeSconet(GetString(12), VOK_LARGEUR(TEtablissement, TelSecretariat)));
    return nullptr;
}

// ---- Nomenclatures --------------------------------------------------------------------------------

TErreurStatut* TArticleDbSconetBEENomencMatiereVOK::Transferer()
{
    const uint32_t etablissement = EtablissementCourant();
    const std::string matricule = CoupeSconet(GetString(0), VOK_LARGEUR(TMatiereGEP, Matricule));
    const std::string code = CoupeSconet(GetString(1), VOK_LARGEUR(TMatiereGEP, Code));
    const std::string libelle = CoupeSconet(GetString(2), VOK_LARGEUR(TMatiereGEP, Libelle));
    const std::string libelleLong = CoupeSconet(GetString(3), VOK_LARGEUR(TMatiereGEP, LibelleLong));
    InitialiserMatiereGEP();
    FixerMatiereGEPCourante(matricule, code, libelle, libelleLong);
    // Set after InitialiserMatiereGEP, which prepares a fresh work record, and before the
    // addition, which needs the establishment in it.
    TravailSconet<TMatiereGEP>(TableMatiereGEP).Etablissement = etablissement;
    // A refused addition is taken to mean that the subject exists. It is found by establishment
    // and code, then its number and labels are updated; the code is left alone, being the key of
    // the search.
    if (!AjouterMatiereGEP()) {
        if (!ChercherMatiereGEPParCode(etablissement, code))
            return ErreurTransfert();
        if (!ModifierMatriculeMatiereGEP(matricule) || !ModifierLibelleMatiereGEP(libelle) ||
            !ModifierLibelleLongMatiereGEP(libelleLong))
            return ErreurTransfert();
    }
    // Both paths leave the subject current. Programmes and student options read this
    // correspondence.
    FixerCorrespondanceSconet(*this, CourantSconet(TableMatiereGEP));
    return nullptr;
}

TErreurStatut* TArticleDbSconetBEENomencContratVOK::Transferer()
{
    // The base identifies a contract by one character. substr(0, 1) also accepts an empty text and
    // then gives an empty code.
    const std::string code = GetString(0).substr(0, 1);
    InitialiserContratCourant();
    FixerCodeContratCourant(code);
    FixerLabelCourtContratCourant(CoupeSconet(GetString(1), VOK_LARGEUR(TContrat, LabelCourt)));
    FixerLabelLongContratCourant(CoupeSconet(GetString(2), VOK_LARGEUR(TContrat, LabelLong)));
    // An existing contract is taken as it is: its labels are not replaced by those of the file,
    // unlike those of subjects and MEF.
    if (!AjouterContratCourant() && !ChercherContratDeCode(code))
        return ErreurTransfert();
    FixerCorrespondanceSconet(*this, CourantSconet(TableContrat));
    return nullptr;
}

// Adds the MEF or refreshes the one with the same pair of codes, then empties its list of
// subjects. It has to run before the programmes, whose rows it would otherwise delete.
TErreurStatut* TArticleDbSconetBEENomencMEFVOK::Transferer()
{
    const std::string code = CoupeSconet(GetString(1), VOK_LARGEUR(TMEFGEP, Code));
    const std::string code2 = CoupeSconet(GetString(2), VOK_LARGEUR(TMEFGEP, Code2));
    const std::string matricule = CoupeSconet(GetString(0), VOK_LARGEUR(TMEFGEP, Matricule));
    const std::string libelle = CoupeSconet(GetString(4), VOK_LARGEUR(TMEFGEP, Libelle));
    const std::string libelleLong = CoupeSconet(GetString(3), VOK_LARGEUR(TMEFGEP, LibelleLong));
    InitialiserMEFGEP();
    FixerCodesMEFGEP(code, code2);
    TMEFGEP& m = TravailSconet<TMEFGEP>(TableMEFGEP);
    cadre::PoserTexte(&m, offsetof(TMEFGEP, Matricule), VOK_LARGEUR(TMEFGEP, Matricule), matricule);
    cadre::PoserTexte(&m, offsetof(TMEFGEP, Libelle), VOK_LARGEUR(TMEFGEP, Libelle), libelle);
    cadre::PoserTexte(&m, offsetof(TMEFGEP, LibelleLong), VOK_LARGEUR(TMEFGEP, LibelleLong), libelleLong);
    // The two codes together are the key, so they serve in the search and are not modified; the
    // number and the two labels are.
    if (!AjouterMEFGEP()) {
        if (!ChercherMEFGEPParCodes(code, code2) || !ModifierMatriculeMEFGEP(matricule) ||
            !ModifierLibelleMEFGEP(libelle) || !ModifierLibelleLongMEFGEP(libelleLong))
            return ErreurTransfert();
    }
    // Read before the deletions below, while the MEF added or found is surely the current one.
    const uint32_t mef = CourantSconet(TableMEFGEP);
    // The programmes that follow rebuild them.
    SupprimerOuSconet(TableRelationMatiereMEFGEP, offsetof(TRelationMatiereMEFGEP, MEFGEP), mef);
    FixerCorrespondanceSconet(*this, mef);
    return nullptr;
}

TErreurStatut* TArticleDbSconetBEENomencProgrammeVOK::Transferer()
{
    // Both ends must have been transferred already; a programme with either one missing is
    // reported as an error, since the row could not be linked.
    const uint32_t matiere = CorrespondanceSconet<TArticleDbSconetBEENomencMatiere>(*this, GetCardinal(1));
    const uint32_t mef = CorrespondanceSconet<TArticleDbSconetBEENomencMEF>(*this, GetCardinal(0));
    if (matiere == 0 || mef == 0)
        return ErreurTransfert();
    const uint8_t modalite = ModaliteElectionSconet(RogneTransfertSconet(GetString(2)));
    // The work record is initialised before the reference to it is taken and filled, so no value
    // remains from the previous programme.
    AccesRelationMatiereMEFGEP::Initialiser();
    TRelationMatiereMEFGEP& r = TravailSconet<TRelationMatiereMEFGEP>(TableRelationMatiereMEFGEP);
    r.MatiereGEP = matiere;
    r.MEFGEP = mef;
    r.DureeService = DureeGEPEnPas(GetDouble(3));
    r.ModaliteDElection = modalite;
    // Subject, MEF and election mode identify a programme. One that already exists is kept with
    // the hours it has.
    if (!AccesRelationMatiereMEFGEP::Ajouter() && !ChercherRelationMatiereMEFGEP(matiere, mef, modalite))
        return ErreurTransfert();
    FixerCorrespondanceSconet(*this, CourantSconet(TableRelationMatiereMEFGEP));
    return nullptr;
}

// ---- Structures -----------------------------------------------------------------------------------

namespace {

// A division or group of the base's school: its establishment and its name cut to the table's width.
struct TStructureSconet {
    // Number of the establishment in its table; not 0 in a result of StructureDeLEcoleSconet.
    uint32_t Etablissement = 0;
    // Already cut to the width of the target table, so it can be stored and searched without
    // further treatment.
    std::string Nom;
};

// The division or group of the record; one of another school, or of none, is left out and said in the summary.
// `cleRefus` names the summary line of a structure left out ("…Division…" or "…Groupe…", each in its gender).
std::optional<TStructureSconet> StructureDeLEcoleSconet(TArticleDbXML& a, const char* cleRefus, size_t largeurNom)
{
    // The establishment is searched among those of the base, by the code the structure carries. A
    // structure with a blank code is left out just like one with an unknown code.
    const std::string rne = RogneTransfertSconet(a.GetString(3));
    if (const uint32_t etablissement = EtablissementSconetDeRNE(rne); etablissement != 0)
        return TStructureSconet{etablissement, CoupeSconet(a.GetString(0), largeurNom)};
    // Leaving a structure out is no error: the summary receives a line with its name and its code,
    // or a text saying there is none. The structure gets no correspondence, so rows that refer to
    // it later find 0.
    if (a.Base != nullptr)
        a.Base->Tracer(1,
                       TraduireCleFormat(cleRefus, {a.GetString(0), rne.empty() ? TraduireCle("SconetAucunEtablissement") : rne}),
                       false);
    return std::nullopt;
}

// The division or group transferred: the record stands for it, and its school is one of the import's.
TErreurStatut* StructureTransfereeSconet(TArticleDbXML& a, uint32_t structure, uint32_t etablissement)
{
    // The correspondence is what lets the MEF, division and student rows find the structure. The
    // school joins the import's list even when the division or group existed before.
    FixerCorrespondanceSconet(a, structure);
    if (TEtatTransfertSconet* base = BaseSconetVOK(a))
        base->AjouterEtablissement(etablissement);
    return nullptr;
}

// A division's or group's contract (its field 2, when the file names a known one) and establishment put in the
// work record of its table.
template <class T>
void ContratEtEtablissementSconet(const TArticleDbXML& a, T& travail, uint32_t etablissement)
{
    // A contract that is absent or was not transferred leaves the value set by the initialisation
    // in place.
    if (const uint32_t contrat = CorrespondanceSconet<TArticleDbSconetBEENomencContrat>(a, a.GetCardinal(2)))
        travail.Contrat = contrat;
    travail.Etablissement = etablissement;
}

} // namespace

// Adds the division or finds the one of that name in its school, then clears what depends on it:
// its MEF relations and its parts. It must precede the rows for MEF and for divisions of groups,
// which write these again.
TErreurStatut* TArticleDbSconetBEEStructDivisionVOK::Transferer()
{
    const auto structure =
        StructureDeLEcoleSconet(*this, "SconetDivisionAutreEtablissement_SS", VOK_LARGEUR(TDivisionGEP, Nom));
    if (!structure)
        return nullptr;
    InitialiserDivisionGEPCourante();
    FixerNomDivisionGEPCourante(structure->Nom);
    // Marks a whole division. The same table also holds the parts made for groups, and the search
    // below passes the same false to tell them apart.
    FixerPartieDivisionGEPCourante(false);
    ContratEtEtablissementSconet(*this, TravailSconet<TDivisionGEP>(TableDivisionGEP), structure->Etablissement);
    if (!AjouterDivisionGEPCourante() && !ChercherDivisionGEP(structure->Etablissement, false, structure->Nom))
        return ErreurTransfert();
    const uint32_t division = CourantSconet(TableDivisionGEP);
    // Its MEF and its parts: the tables that follow rebuild them.
    SupprimerOuSconet(TableRelationDivisionMEFGEP, offsetof(TRelationDivisionMEFGEP, DivisionGEP), division);
    // Collected first and deleted afterwards, because deleting a division while walking the
    // relations could change the index in use.
    std::vector<uint32_t> parties;
    for (uint32_t n : cadre::NumerosDansIndex(TableRelationGroupeDivisionGEP, 0)) {
        const TRelationGroupeDivisionGEP r = cadre::SurArticle(TableRelationGroupeDivisionGEP, n, TRelationGroupeDivisionGEP{},
                                                               [](void* x) { return *static_cast<TRelationGroupeDivisionGEP*>(x); });
        // With EstGroupe at 0, GroupeGEP holds a whole division and DivisionGEP one of its parts.
        // For division 5 with rows (5, 5), (5, 8) and (5, 9), the parts are 8 and 9; the last test
        // leaves out the row of the division with itself, which would otherwise get it deleted.
        if (r.EstGroupe == 0 && r.GroupeGEP == division && r.DivisionGEP != division)
            parties.push_back(uint32_t{r.DivisionGEP});
    }
    // A part can be named by several rows or be gone already, hence the check before each
    // deletion.
    for (uint32_t partie : parties)
        if (cadre::Existe(TableDivisionGEP, partie))
            SupprimerDivisionGEP(partie, true);
    return StructureTransfereeSconet(*this, division, structure->Etablissement);
}

TErreurStatut* TArticleDbSconetBEEStructMEFAppartenanceVOK::Transferer()
{
    // Rows of groups are skipped without an error. Field 1 would then be a number of the group
    // table, and looking it up among the divisions would link the wrong structure.
    if (GetBooleen(2))
        return nullptr;
    const uint32_t mef = CorrespondanceSconet<TArticleDbSconetBEENomencMEF>(*this, GetCardinal(0));
    const uint32_t division = CorrespondanceSconet<TArticleDbSconetBEEStructDivision>(*this, GetCardinal(1));
    if (mef == 0 || division == 0)
        return ErreurTransfert();
    // A relation that exists already is as good as a new one, so a row repeated in the file does
    // no harm.
    if (!AjouterRelationDivisionMEFGEP(division, mef) && !ChercherRelationDivisionMEFGEP(division, mef))
        return ErreurTransfert();
    return nullptr;
}

// Adds the group or finds the one of that name in its school. Its links with divisions are left to
// the rows nested in it, transferred afterwards.
TErreurStatut* TArticleDbSconetBEEStructGroupeVOK::Transferer()
{
    const auto structure =
        StructureDeLEcoleSconet(*this, "SconetGroupeAutreEtablissement_SS", VOK_LARGEUR(TGroupeGEP, Nom));
    if (!structure)
        return nullptr;
    InitialiserGroupeGEPCourant();
    TGroupeGEP& g = TravailSconet<TGroupeGEP>(TableGroupeGEP);
    cadre::PoserTexte(&g, offsetof(TGroupeGEP, Nom), VOK_LARGEUR(TGroupeGEP, Nom), structure->Nom);
    ContratEtEtablissementSconet(*this, g, structure->Etablissement);
    if (!AjouterGroupeGEPCourant() && !ChercherGroupeGEP(structure->Etablissement, structure->Nom))
        return ErreurTransfert();
    return StructureTransfereeSconet(*this, CourantSconet(TableGroupeGEP), structure->Etablissement);
}

// Makes the part of a division that belongs to a group: a division record flagged as a part, tied
// both to the whole division and to the group. Group "ANG1" drawing from division "6A" gives the
// part "6A ANG1".
TErreurStatut* TArticleDbSconetBEEStructDivisionsAppartenanceVOK::Transferer()
{
    const uint32_t groupe = CorrespondanceSconet<TArticleDbSconetBEEStructGroupe>(*this, GetCardinal(1));
    const uint32_t division = CorrespondanceSconet<TArticleDbSconetBEEStructDivision>(*this, GetCardinal(0));
    // The correspondence may name a division deleted since, so its presence in the table is
    // checked as well.
    if (groupe == 0 || division == 0 || !cadre::Existe(TableDivisionGEP, division))
        return ErreurTransfert();
    const std::string nom =
        CoupeSconet(Format("%s %s", {NomDivisionGEP(division), NomGroupeGEP(groupe)}), VOK_LARGEUR(TDivisionGEP, Nom));
    // Copied by value, because InitialiserDivisionGEPCourante just below reuses the work record of
    // this same table.
    const TDivisionGEP entiere =
        cadre::SurArticle(TableDivisionGEP, division, TDivisionGEP{}, [](void* a) { return *static_cast<TDivisionGEP*>(a); });
    InitialiserDivisionGEPCourante();
    // The part inherits the fields of the whole division, except its headcount, which starts at 0.
    // The name and the part flag are set after the copy, which would otherwise overwrite them.
    CopierDansTravailSconet(TableDivisionGEP, entiere).Effectif = 0;
    FixerNomDivisionGEPCourante(nom);
    FixerPartieDivisionGEPCourante(true);
    if (!AjouterDivisionGEPCourante() && !ChercherDivisionGEP(entiere.Etablissement, true, nom))
        return ErreurTransfert();
    const uint32_t numeroPartie = CourantSconet(TableDivisionGEP);
    // Two relations tie the part, told apart by the first argument: false with the division as
    // owner, true with the group. The division's transfer relies on the false ones to find the
    // parts it must remove.
    if (!ChercherRelationGroupeDivisionGEP(false, division, numeroPartie))
        CreerRelationGroupeDivisionGEP(false, division, numeroPartie);
    if (!ChercherRelationGroupeDivisionGEP(true, groupe, numeroPartie) &&
        !CreerRelationGroupeDivisionGEP(true, groupe, numeroPartie))
        return ErreurTransfert();
    return nullptr;
}

// ---- Students -------------------------------------------------------------------------------------

namespace {

// The birth place of a student: found by its label, else created as the rules allow; else the placeholder.
uint32_t LieuNaissanceSconet(const TArticleDbXML& eleve)
{
    // The three references point into the geography file; one that is empty or unresolved gives an
    // empty text, and the tests below treat it as not given.
    const std::string commune = TexteSconet<TArticleDbSconetBEEGeoCommune>(eleve, eleve.GetCardinal(28), 2);
    const std::string departement = TexteSconet<TArticleDbSconetBEEGeoDepartement>(eleve, eleve.GetCardinal(27), 0);
    const std::string pays = TexteSconet<TArticleDbSconetBEEGeoPaysNationalite>(eleve, eleve.GetCardinal(11), 0);
    // Cut to the stored width before the search, so that a long label finds the place created from
    // it earlier.
    const std::string libelle = CoupeSconet(LibelleLieuNaissanceSconet(commune, departement), VOK_LARGEUR(TLieu, Libelle));
    if (!libelle.empty() && ChercherLieuParLibelle(libelle))
        return CourantSconet(TableLieu);
    if (!(commune.empty() && departement.empty() && pays.empty())) {
        // These are the two cases in which the label carries a department, such as "069" or "974".
        // A code between them, such as "096", creates no place; it is used only if its label is
        // already in the table.
        const bool numerote = (!(commune.empty() && departement.empty()) && departement <= "095") ||
                              (departement > "970" && departement < "990");
        if (numerote && CreerLieu(libelle))
            return CourantSconet(TableLieu);
        // Under code "999" the text read as the town is handled as a country label: the country is
        // found or created first, then the place bears that text without a number.
        if (departement == "999" && !commune.empty()) {
            PaysDeLibelleSconet(commune, pays);
            if (CreerLieu(libelle))
                return CourantSconet(TableLieu);
        }
    }
    // Reached when nothing is known or the creation failed, so the student still refers to an
    // existing place.
    return LieuSansNom();
}

// Returns a usable country in every case: one found or created from the label, or else the
// nameless country. An empty label is stopped before the search, which would create a country
// without a name.
uint32_t NationaliteSconet(const TArticleDbXML& eleve)
{
    TArticle* pays = ArticleSconet<TArticleDbSconetBEEGeoPaysNationalite>(eleve, eleve.GetCardinal(25));
    if (pays == nullptr)
        return PaysSansNom();
    const std::string libelle = pays->GetString(2);
    const std::string code = pays->GetString(0);
    if (libelle.empty())
        return PaysSansNom();
    const uint32_t n = PaysDeLibelleSconet(libelle, code);
    return n != 0 ? n : PaysSansNom();
}

uint32_t RegimeSconet(const TArticleDbXML& eleve)
{
    TArticle* regime = ArticleSconet<TArticleDbSconetBEENomencRegime>(eleve, eleve.GetCardinal(16));
    if (regime == nullptr)
        return RegimeSansLibelle();
    // The long label is cut once and used both to store and to search, since an existing regime is
    // found on it.
    const std::string libelleLong = CoupeSconet(regime->GetString(2), VOK_LARGEUR(TRegime, LibelleLong));
    InitialiserRegimeCourant();
    TRegime& r = TravailSconet<TRegime>(TableRegime);
    cadre::PoserTexte(&r, offsetof(TRegime, LibelleLong), VOK_LARGEUR(TRegime, LibelleLong), libelleLong);
    cadre::PoserTexte(&r, offsetof(TRegime, LibelleCourt), VOK_LARGEUR(TRegime, LibelleCourt), regime->GetString(1));
    cadre::PoserTexte(&r, offsetof(TRegime, CodeGEP), VOK_LARGEUR(TRegime, CodeGEP), regime->GetString(0));
    // An existing regime keeps its short label and its code; those of the file serve for a new
    // one.
    if (AjouterRegimeCourant() || ChercherRegimeParLibelle(libelleLong))
        return CourantSconet(TableRegime);
    return RegimeSansLibelle();
}

// The student already in the mirror: by national number, then by number in the establishment with the
// identity, then by the identity, then by name and birth date with the first name folded.
bool ChercherEleveGEPSconet(const std::string& national, const std::string& numero, const std::string& nom,
                            const std::string& prenom, double date)
{
    // A national number decides alone. When no student has it, the searches below are not tried
    // and the caller adds a new student, even if someone with the same name and birth date exists.
    if (!national.empty())
        return ChercherEleveGEPParNumeroNational(national);
    // The number within the establishment is not enough by itself: the name, first name and birth
    // date must agree too.
    if (!numero.empty() && ChercherEleveGEPParNumeroEtIdentite(numero, nom, prenom, date))
        return true;
    if (ChercherEleveGEPParIdentite(nom, prenom, date))
        return true;
    // Last attempt, on a walk through the whole table: both the name and the first name are folded
    // on each side, while the birth date must be strictly equal.
    const std::string nomCherche = NomEnAscii(nom);
    const std::string prenomCherche = NomEnAscii(prenom);
    for (uint32_t n : cadre::NumerosDansIndex(TableEleveGEP, 0)) {
        const bool meme = cadre::SurArticle(TableEleveGEP, n, false, [&](void* a) {
            const auto& e = *static_cast<const TEleveGEP*>(a);
            return e.Date == date &&
                   NomEnAscii(cadre::LireTexte(&e, offsetof(TEleveGEP, Nom), VOK_LARGEUR(TEleveGEP, Nom))) == nomCherche &&
                   NomEnAscii(cadre::LireTexte(&e, offsetof(TEleveGEP, Prenom), VOK_LARGEUR(TEleveGEP, Prenom))) ==
                       prenomCherche;
        });
        // The walk does not settle the current record, so the match is searched by number; the
        // caller reads and modifies the current student.
        if (meme)
            return cadre::Chercher(TableEleveGEP, n);
    }
    return false;
}

std::string TexteEleveSconet(const TEleveGEP& e, size_t membre, size_t largeur)
{
    return cadre::LireTexte(&e, static_cast<uint16_t>(membre), static_cast<uint16_t>(largeur));
}

// Takes the offset and the width from the field itself, so the two cannot disagree.
#define VOK_TEXTE_ELEVE(e, champ) TexteEleveSconet(e, offsetof(TEleveGEP, champ), sizeof(TEleveGEP::champ))

// The existing student takes the values read, field by field; the name and the birth date only when
// they changed.
bool MettreAJourEleveGEPSconet(const TEleveGEP& lu)
{
    // A copy, not a reference: the changes below alter the work record, and the comparisons must
    // be made with the values from before. The student found has to be current on entry.
    const TEleveGEP actuel = TravailSconet<TEleveGEP>(TableEleveGEP);
    // The results are gathered with &= rather than &&, so a refused change does not stop the ones
    // after it; the caller learns only that at least one failed.
    bool ok = true;
    if (VOK_TEXTE_ELEVE(actuel, Nom) != VOK_TEXTE_ELEVE(lu, Nom))
        ok &= ModifierNomEleveGEPCourant(VOK_TEXTE_ELEVE(lu, Nom));
    if (VOK_TEXTE_ELEVE(actuel, Prenom) != VOK_TEXTE_ELEVE(lu, Prenom))
        ok &= ModifierPrenomEleveGEPCourant(VOK_TEXTE_ELEVE(lu, Prenom));
    if (actuel.Date != lu.Date)
        ok &= ModifierDateEleveGEPCourant(lu.Date);
    ok &= ModifierPrenom2EleveGEPCourant(VOK_TEXTE_ELEVE(lu, Prenom2));
    ok &= ModifierPrenom3EleveGEPCourant(VOK_TEXTE_ELEVE(lu, Prenom3));
    ok &= ModifierNumeroNationalEleveGEPCourant(VOK_TEXTE_ELEVE(lu, NumeroNational));
    ok &= ModifierNumeroDansEtablissementEleveGEPCourant(VOK_TEXTE_ELEVE(lu, NumeroDansEtablissement));
    ok &= ModifierSexeEleveGEPCourant(lu.Sexe);
    ok &= ModifierLieuEleveGEPCourant(lu.Lieu);
    ok &= ModifierNationaliteEleveGEPCourant(lu.Nationalite);
    ok &= ModifierRedoublantEleveGEPCourant(lu.Redoublant);
    ok &= ModifierMEFGEPEleveGEPCourant(lu.MEFGEP);
    ok &= ModifierRegimeEleveGEPCourant(lu.Regime);
    ok &= ModifierTelephoneEleveGEPCourant(VOK_TEXTE_ELEVE(lu, Telephone));
    ok &= ModifierAvecSMSEleveGEPCourant(lu.AvecSMS);
    ok &= ModifierEMailEleveGEPCourant(VOK_TEXTE_ELEVE(lu, EMail));
    ok &= ModifierDateSortieEtablissementEleveGEPCourant(lu.DateSortieEtablissement);
    ok &= ModifierAdresse1EleveGEPCourant(VOK_TEXTE_ELEVE(lu, Adresse1));
    ok &= ModifierAdresse2EleveGEPCourant(VOK_TEXTE_ELEVE(lu, Adresse2));
    ok &= ModifierAdresse3EleveGEPCourant(VOK_TEXTE_ELEVE(lu, Adresse3));
    ok &= ModifierAdresse4EleveGEPCourant(VOK_TEXTE_ELEVE(lu, Adresse4));
    ok &= ModifierCodePostalEleveGEPCourant(VOK_TEXTE_ELEVE(lu, CodePostal));
    // The country and the town, like the name and the birth date, are written just when they
    // differ from the stored ones.
    if (lu.Pays != actuel.Pays)
        ok &= ModifierPaysEleveGEPCourant(lu.Pays);
    if (lu.Ville != actuel.Ville)
        ok &= ModifierVilleEleveGEPCourant(lu.Ville);
    return ok;
}

} // namespace

// Builds the student in the work record, searches for the same student in the base, then updates
// or adds. Links that later records write again are cleared on the way: groups, options, division
// and, when the guardians file is present, the guardians.
TErreurStatut* TArticleDbSconetBEEEleveEleveVOK::Transferer()
{
    TEtatTransfertSconet* base = BaseSconetVOK(*this);
    if (base == nullptr)
        return nullptr;
    const double sortie = GetTDateTime(14);
    // In mode 0, a student who left before the school year began is not transferred. The number is
    // noted so that the structures, options and guardians of this student are skipped quietly
    // instead of failing for want of a correspondence.
    if (base->Mode == 0 && sortie > 0 && sortie < InfosBase().DateDebutAnnee) {
        base->AjouterEleveIgnore(static_cast<uint32_t>(Numero()));
        return nullptr;
    }
    InitialiserEleveGEP();
    TEleveGEP& e = TravailSconet<TEleveGEP>(TableEleveGEP);
    // The references start on the placeholder records. Those that the file cannot fill, such as
    // the country and town of a student without an address, stay there rather than at 0.
    e.Lieu = LieuSansNom();
    e.Nationalite = PaysSansNom();
    e.Ville = VilleSansLibelle();
    e.Pays = PaysSansNom();
    const auto poser = [&e](size_t membre, size_t largeur, const std::string& texte) {
        cadre::PoserTexte(&e, static_cast<uint16_t>(membre), static_cast<uint16_t>(largeur), texte);
    };
// A local shorthand, undefined at the end of the filling; the lambda writes into the work record
// of the student.
#define VOK_POSER(champ, texte) poser(offsetof(TEleveGEP, champ), sizeof(TEleveGEP::champ), texte)
    VOK_POSER(Nom, GetString(4));
    VOK_POSER(Prenom, GetString(5));
    VOK_POSER(Prenom2, GetString(6));
    VOK_POSER(Prenom3, GetString(7));
    VOK_POSER(NumeroNational, RogneTransfertSconet(GetString(2)));
    VOK_POSER(NumeroDansEtablissement, RogneTransfertSconet(GetString(3)));
    e.Date = GetTDateTime(8);
    // "2" gives 1; any other value, an empty one included, gives 0.
    e.Sexe = RogneTransfertSconet(GetString(23)) == "2" ? 1 : 0;
    e.Lieu = LieuNaissanceSconet(*this);
    e.Nationalite = NationaliteSconet(*this);
    e.Redoublant = RogneTransfertSconet(GetString(9)) != "0" ? 1 : 0;
    const uint32_t mef = CorrespondanceSconet<TArticleDbSconetBEENomencMEF>(*this, GetCardinal(26));
    // An unknown MEF is no error: the student goes to the nameless MEF.
    e.MEFGEP = mef != 0 ? mef : MEFGEPSansNom();
    e.Regime = RegimeSconet(*this);
    VOK_POSER(Telephone, ChiffresSeuls(GetString(24)));
    e.AvecSMS = RogneTransfertSconet(GetString(12)) == "1" ? 1 : 0;
    VOK_POSER(EMail, GetString(15));
    e.DateSortieEtablissement = sortie;
    // Without a resolved address the five address texts keep their initial values, and the country
    // and town their placeholders.
    if (TArticle* adresse = ArticleSconet<TArticleDbSconetBEEEleveAdresse>(*this, GetCardinal(20))) {
        VOK_POSER(Adresse1, adresse->GetString(1));
        VOK_POSER(Adresse2, adresse->GetString(2));
        VOK_POSER(Adresse3, adresse->GetString(3));
        VOK_POSER(Adresse4, adresse->GetString(4));
        VOK_POSER(CodePostal, adresse->GetString(7));
        if (const std::string pays = adresse->GetString(10); !pays.empty())
            if (const uint32_t n = PaysDeLibelleSconet(pays, adresse->GetString(8)))
                e.Pays = n;
        // The town is a record of its own, found or created from its cut label; a failure leaves
        // the placeholder.
        if (const std::string ville = RogneTransfertSconet(adresse->GetString(12)); !ville.empty())
            if (const uint32_t n = TrouverOuCreerVille(CoupeSconet(ville, VOK_LARGEUR(TVille, Libelle))))
                e.Ville = n;
    }
#undef VOK_POSER
    // The lookups above moved the work record of no other table; the student's is copied before the search.
    const TEleveGEP lu = e;
    // The keys are read back from the record and not from the file, so they are cut exactly as the
    // stored ones they are compared with.
    const std::string national = VOK_TEXTE_ELEVE(lu, NumeroNational);
    const std::string numero = VOK_TEXTE_ELEVE(lu, NumeroDansEtablissement);
    const std::string nom = VOK_TEXTE_ELEVE(lu, Nom);
    const std::string prenom = VOK_TEXTE_ELEVE(lu, Prenom);
    uint32_t eleve = 0;
    if (ChercherEleveGEPSconet(national, numero, nom, prenom, lu.Date)) {
        // The number is taken before the update and the deletions, so the student can be searched
        // again afterwards.
        eleve = CourantSconet(TableEleveGEP);
        if (!MettreAJourEleveGEPSconet(lu))
            return ErreurTransfert();
        SupprimerOuSconet(TableRelationGroupeEleveGEP, offsetof(TRelationGroupeEleveGEP, EleveGEP), eleve);
        SupprimerOuSconet(TableRelationMatiereEleveGEP, offsetof(TRelationMatiereEleveGEP, EleveGEP), eleve);
        // The deletions above may have moved the current record, and the next call acts on the
        // current student. The division goes back to 0; the structures that follow set it again.
        cadre::Chercher(TableEleveGEP, eleve);
        ModifierDivisionGEPEleveGEPCourant(0);
    } else {
        InitialiserEleveGEP();
        // The search has disturbed the work record, so it is initialised again and the values read
        // are restored from the copy.
        CopierDansTravailSconet(TableEleveGEP, lu);
        if (!AjouterEleveGEPCourant())
            return ErreurTransfert();
        eleve = CourantSconet(TableEleveGEP);
    }
    // Both paths meet here, with the student made current again before being marked.
    cadre::Chercher(TableEleveGEP, eleve);
    MarquerEleveGEPCourant(true);
    // The structures, options and guardians of the student all start from this correspondence.
    FixerCorrespondanceSconet(*this, eleve);
    // With a guardians file, the pair of guardians is deleted so that the file rebuilds it;
    // without one, the existing guardians are kept.
    if (base->AvecFichierResponsables()) {
        const uint32_t paire = TravailSconet<TEleveGEP>(TableEleveGEP).ResponsablesEleveGEP;
        if (paire != 0 && cadre::Existe(TableResponsablesEleveGEP, paire))
            cadre::Supprimer(TableResponsablesEleveGEP, paire, true);
        // The student is searched and read again after the deletion, and the link is reset only if
        // it still holds a number.
        if (cadre::Chercher(TableEleveGEP, eleve) && TravailSconet<TEleveGEP>(TableEleveGEP).ResponsablesEleveGEP != 0)
            ModifierResponsablesEleveGEPCourant(0);
    }
    return nullptr;
}

namespace {

// A record of a student's goes with its student: not without a transfer running nor for a student it ignores.
bool EleveATransfererSconet(const TArticleDbXML& article, uint32_t numeroEleve)
{
    const TEtatTransfertSconet* base = BaseSconetVOK(article);
    return base != nullptr && !base->EstEleveIgnore(numeroEleve);
}

} // namespace

// Puts the student in one division or adds a membership of a group, depending on field 2: "G"
// stands for a group, anything else for a division.
TErreurStatut* TArticleDbSconetBEEEleveStructuresVOK::Transferer()
{
    const uint32_t numeroEleve = GetCardinal(0);
    if (!EleveATransfererSconet(*this, numeroEleve))
        return nullptr;
    const bool groupe = RogneTransfertSconet(GetString(2)) == "G";
    TErreurStatut* erreur = nullptr;
    // The code is resolved here and not while reading, since the table to search depends on the
    // type in field 2 of the same row.
    const uint32_t structure = TConversionBaseDbXML::NumeroArticle(
        GetString(1), groupe ? ClassOf<TArticleDbSconetBEEStructGroupe>() : ClassOf<TArticleDbSconetBEEStructDivision>(),
        erreur, *Base, false);
    // The error object belongs to this method: it is reported in detail, deleted, and a transfer
    // error is returned in its place.
    if (erreur != nullptr) {
        Base->Signaler(erreur);
        delete erreur;
        return ErreurTransfert();
    }
    const uint32_t eleve = CorrespondanceSconet<TArticleDbSconetBEEEleveEleve>(*this, numeroEleve);
    if (eleve == 0)
        return ErreurTransfert();
    if (groupe) {
        const uint32_t groupeGEP = CorrespondanceSconet<TArticleDbSconetBEEStructGroupe>(*this, structure);
        if (groupeGEP == 0)
            return ErreurTransfert();
        // A student can be in several groups, so each row adds a relation, and one already present
        // is accepted.
        if (!ChercherRelationGroupeEleveGEP(eleve, groupeGEP) && !CreerRelationGroupeEleveGEP(eleve, groupeGEP))
            return ErreurTransfert();
        return nullptr;
    }
    const uint32_t division = CorrespondanceSconet<TArticleDbSconetBEEStructDivision>(*this, structure);
    // A student has a single division, so a second row of this kind would replace the first.
    if (division == 0 || !ModifierDivisionGEPEleveGEP(eleve, division))
        return ErreurTransfert();
    return nullptr;
}

// Links the student to an optional subject at a rank. Nothing is searched beforehand: the
// student's transfer removed the earlier options of an existing student, so each row creates its
// relation.
TErreurStatut* TArticleDbSconetBEEEleveOptionEleveVOK::Transferer()
{
    const uint32_t numeroEleve = GetCardinal(0);
    if (!EleveATransfererSconet(*this, numeroEleve))
        return nullptr;
    const uint32_t matiere = CorrespondanceSconet<TArticleDbSconetBEENomencMatiere>(*this, GetCardinal(3));
    const uint32_t eleve = CorrespondanceSconet<TArticleDbSconetBEEEleveEleve>(*this, numeroEleve);
    const std::string texte = RogneTransfertSconet(GetString(1));
    int32_t rang = 0;
    // The length is limited before the conversion, so rang cannot overflow. "07" gives 7 and "12"
    // gives 12; "13" is refused by the limit below, and "", "1a" and "100" by the checks here.
    bool nombre = !texte.empty() && texte.size() <= 2;
    for (char c : texte)
        if (c < '0' || c > '9')
            nombre = false;
        else
            rang = rang * 10 + (c - '0');
    if (matiere == 0 || eleve == 0 || !nombre || rang > 12)
        return ErreurTransfert();
    if (!CreerRelationMatiereEleveGEP(rang, eleve, matiere))
        return ErreurTransfert();
    return nullptr;
}

// ---- Guardians ------------------------------------------------------------------------------------

namespace {

// The label is searched in its translated form, cut to the stored width; 0 tells the caller to try
// something else.
uint32_t CiviliteDeCleSconet(const char* cle)
{
    return ChercherCiviliteParLibelle(CoupeSconet(TraduireCle(cle), VOK_LARGEUR(TCivilite, Libelle)))
               ? CourantSconet(TableCivilite)
               : 0;
}

// The civility of the default key that the table gives the text; 0 for a text it lacks or a key without civility.
uint32_t CiviliteDuTexteSconet(const std::string& texte,
                               std::initializer_list<std::pair<std::string_view, const char*>> cles)
{
    // The comparison is exact, so texts come trimmed and, for labels, already in capitals.
    for (const auto& [valeur, cle] : cles)
        if (texte == valeur)
            return CiviliteDeCleSconet(cle);
    return 0;
}

// The civility of a person: by its short label, then by its long one, then by the kinship of the link.
uint32_t CiviliteResponsableSconet(const TArticle& personne, const TArticleDbXML& lien)
{
    const std::string court = MajusculesSconet(RogneTransfertSconet(personne.GetString(1)));
    const std::string longue = MajusculesSconet(RogneTransfertSconet(personne.GetString(2)));
    // A short label that is not in the table does not end the search: the long label is tried
    // next.
    if (!court.empty() && ChercherCiviliteParLibelle(CoupeSconet(court, VOK_LARGEUR(TCivilite, Libelle))))
        return CourantSconet(TableCivilite);
    if (const uint32_t c = CiviliteDuTexteSconet(longue, {{"MADAME", "WinCivilite/DefautMme"},
                                                          {"MONSIEUR", "WinCivilite/DefautM"},
                                                          {"MADEMOISELLE", "WinCivilite/DefautMlle"}}))
        return c;
    // The link, not the person, carries the kinship, so the same person may get a civility through
    // one student's link and not through another's. The code is compared, not its label.
    const std::string parente = RogneTransfertSconet(TexteSconet<TArticleDbSconetBEENomencLienParente>(lien, lien.GetCardinal(3), 0));
    if (const uint32_t c = CiviliteDuTexteSconet(parente, {{"1", "WinCivilite/DefautM"},
                                                           {"2", "WinCivilite/DefautMme"},
                                                           {"0", "WinCivilite/DefautMEtMme"}}))
        return c;
    // The last resort is a placeholder record, so the result is a civility that can be stored.
    return CiviliteSansLibelle();
}

// Expands to two arguments, the offset and the width, so a call written with two arguments in fact
// passes three.
#define VOK_CHAMP_RESP(champ) offsetof(TResponsableGEP, champ), sizeof(TResponsableGEP::champ)

std::string TexteResponsableSconet(const TResponsableGEP& r, size_t membre, size_t largeur)
{
    return cadre::LireTexte(&r, static_cast<uint16_t>(membre), static_cast<uint16_t>(largeur));
}

// The guardian's record, added or found; the placeholder when neither.
uint32_t TransfererPersonneSconet(const TArticleDbXML& lien)
{
    // The person comes from field 1 of the link. When it cannot be found, the placeholder is
    // returned, which the caller takes as a failure.
    TArticle* personne = ArticleSconet<TArticleDbSconetBEERespPersonne>(lien, lien.GetCardinal(1));
    if (personne == nullptr)
        return ResponsableGEPSansNom();
    // Filled apart from the work record, so that the values survive a refused addition and can
    // then update the guardian found.
    TResponsableGEP lu{};
    const auto poser = [&lu](size_t membre, size_t largeur, const std::string& texte) {
        cadre::PoserTexte(&lu, static_cast<uint16_t>(membre), static_cast<uint16_t>(largeur), texte);
    };
    poser(VOK_CHAMP_RESP(Nom), personne->GetString(3));
    poser(VOK_CHAMP_RESP(Prenoms), personne->GetString(4));
    poser(VOK_CHAMP_RESP(EMail), personne->GetString(9));
    poser(VOK_CHAMP_RESP(Telephone), ChiffresSeuls(personne->GetString(5)));
    poser(VOK_CHAMP_RESP(TelephonePortable), ChiffresSeuls(personne->GetString(6)));
    poser(VOK_CHAMP_RESP(AutreTelephone), ChiffresSeuls(personne->GetString(8)));
    lu.AvecSMS = RogneTransfertSconet(personne->GetString(7)) == "1" ? 1 : 0;
    lu.Civilite = CiviliteResponsableSconet(*personne, lien);
    lu.Pays = PaysSansNom();
    const uint32_t numeroAdresse = personne->GetCardinal(12);
    if (TArticle* adresse = ArticleSconet<TArticleDbSconetBEERespAdresse>(lien, numeroAdresse)) {
        poser(VOK_CHAMP_RESP(Adresse1), adresse->GetString(1));
        poser(VOK_CHAMP_RESP(Adresse2), adresse->GetString(2));
        poser(VOK_CHAMP_RESP(Adresse3), adresse->GetString(3));
        poser(VOK_CHAMP_RESP(Adresse4), adresse->GetString(4));
        poser(VOK_CHAMP_RESP(CodePostal), adresse->GetString(7));
        poser(VOK_CHAMP_RESP(Ville), adresse->GetString(12));
        std::string code;
        std::string ville;
        // Field 6, when it is not blank, prevails over the separate postcode and town: "75001
        // PARIS" there replaces both. The fields written just before remain when it is blank.
        if (SeparerCodePostal(adresse->GetString(6), code, ville)) {
            poser(VOK_CHAMP_RESP(CodePostal), code);
            poser(VOK_CHAMP_RESP(Ville), ville);
        }
        if (const std::string pays = adresse->GetString(10); !pays.empty())
            if (const uint32_t n = PaysDeLibelleSconet(pays, adresse->GetString(8)))
                lu.Pays = n;
    }
    InitialiserResponsableGEP();
    CopierDansTravailSconet(TableResponsableGEP, lu);
    // A refused addition is taken to mean that the guardian is already there, and the search below
    // begins.
    if (AjouterResponsableGEPCourant())
        return CourantSconet(TableResponsableGEP);
    // Read back from the record, so the three search texts are cut to the same widths as the
    // stored ones.
    const std::string nom = TexteResponsableSconet(lu, VOK_CHAMP_RESP(Nom));
    const std::string prenoms = TexteResponsableSconet(lu, VOK_CHAMP_RESP(Prenoms));
    const std::string adresse1 = TexteResponsableSconet(lu, VOK_CHAMP_RESP(Adresse1));
    // The civility is part of the search key, and the stored one may differ from the one just
    // worked out. Each civility of the table is tried, and the first that matches gives the
    // guardian to update.
    for (uint32_t civilite : cadre::NumerosDansIndex(TableCivilite, 0)) {
        if (!ChercherResponsableGEP(nom, prenoms, adresse1, civilite))
            continue;
        ModifierAdresse1ResponsableGEPCourant(adresse1);
        ModifierAdresse2ResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(Adresse2)));
        ModifierAdresse3ResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(Adresse3)));
        ModifierAdresse4ResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(Adresse4)));
        ModifierCodePostalResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(CodePostal)));
        ModifierVilleResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(Ville)));
        ModifierTelephoneResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(Telephone)));
        ModifierTelephonePortableResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(TelephonePortable)));
        ModifierAutreTelephoneResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(AutreTelephone)));
        ModifierEMailResponsableGEPCourant(TexteResponsableSconet(lu, VOK_CHAMP_RESP(EMail)));
        ModifierAvecSMSResponsableGEPCourant(lu.AvecSMS);
        ModifierPaysResponsableGEPCourant(lu.Pays);
        // Written last among the changes: it replaces the civility under which the guardian was
        // found by the one from the file.
        ModifierCiviliteResponsableGEPCourant(lu.Civilite);
        return CourantSconet(TableResponsableGEP);
    }
    return ResponsableGEPSansNom();
}

#undef VOK_CHAMP_RESP

} // namespace

// Transfers the guardian and places them in the student's pair. A student's first row creates the
// pair and stores its number in the student; the next row finds it there and fills the other
// place.
TErreurStatut* TArticleDbSconetBEERespResponsableEleveVOK::Transferer()
{
    TEtatTransfertSconet* base = BaseSconetVOK(*this);
    const std::string legal = RogneTransfertSconet(GetString(2));
    const uint32_t numeroEleve = GetCardinal(0);
    // A link whose legal rank is "0" is passed over without an error, as are those of ignored
    // students, and the person is then not transferred through it.
    if (base == nullptr || legal == "0" || base->EstEleveIgnore(numeroEleve))
        return nullptr;
    const uint32_t responsable = TransfererPersonneSconet(*this);
    const uint32_t eleve = CorrespondanceSconet<TArticleDbSconetBEEEleveEleve>(*this, numeroEleve);
    // The student is made current here because the pair's number is read from the work record just
    // below.
    if (responsable == ResponsableGEPSansNom() || eleve == 0 || !cadre::Chercher(TableEleveGEP, eleve))
        return ErreurTransfert();
    FixerCorrespondanceSconet(*this, responsable);
    uint32_t paire = TravailSconet<TEleveGEP>(TableEleveGEP).ResponsablesEleveGEP;
    // A number that no longer leads to a record is treated like 0, and a pair is made.
    if (paire == 0 || !cadre::Chercher(TableResponsablesEleveGEP, paire)) {
        // A pair of SCONET has no family number of GEP: the student's own number keeps it unique.
        InitialiserResponsablesEleveGEP();
        TravailSconet<TResponsablesEleveGEP>(TableResponsablesEleveGEP).NumeroEREGEP = IdentEleveGEP(eleve);
        // A pair that kept this number from before is taken up again when the addition is refused.
        if (!AccesResponsablesEleveGEP::Ajouter() && !ChercherResponsablesEleveGEPParNumero(IdentEleveGEP(eleve)))
            return ErreurTransfert();
        paire = CourantSconet(TableResponsablesEleveGEP);
    }
    // The pair found or added is the current one, and these calls act on it. Rank "1" fills the
    // first place and "2" the second; another value fills neither, though the pair is still
    // attached to the student.
    if (legal == "1")
        ModifierResponsableGEP1Courant(responsable);
    else if (legal == "2")
        ModifierResponsableGEP2Courant(responsable);
    // Attaching the pair to the student is what lets the row of the second guardian find it.
    if (!ModifierResponsablesEleveGEP(eleve, paire))
        return ErreurTransfert();
    return nullptr;
}

// ---- Start-up -------------------------------------------------------------------------------------

namespace {

template <class T>
void InscrireArticleSconetVOK()
{
    // The fields are the parent's: the class publishes none of its own.
    PublierProprietes<T, typename T::AncetreArticle>({});
    // The properties are published before the class is registered.
    InscrireClasseArticle<T>();
}

} // namespace

// The list follows the dependencies of the transfers: each class comes after those whose
// correspondences it reads, for example contracts before divisions, divisions and MEF before the
// rows joining them, and students before their guardians. A new class should be placed by the same
// rule.
void InscrireArticlesDbSconetVOK()
{
    VOK_UNITE_INSCRITE();
    InscrireArticleSconetVOK<TArticleDbSconetBEECommunUAJVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEENomencMatiereVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEENomencContratVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEEStructDivisionVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEENomencMEFVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEEStructMEFAppartenanceVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEENomencProgrammeVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEEStructGroupeVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEEStructDivisionsAppartenanceVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEEEleveEleveVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEEEleveStructuresVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEEEleveOptionEleveVOK>();
    InscrireArticleSconetVOK<TArticleDbSconetBEERespResponsableEleveVOK>();
}

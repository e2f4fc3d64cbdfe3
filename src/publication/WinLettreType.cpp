/*
 * Keeps the table of letter templates and the files that go with them in the letters folder. The
 * constants at the top describe the record to the generic table code: its keys, its stored
 * layouts, its dump and its default rows. The functions after them mostly work on the current
 * record, so a caller positions the table first; without a current record they refuse or return an
 * empty value. Renaming and deleting also act on the disk, and a file name must pass
 * NomDeFichierLettreTypeValide before it is used there. InscrireTableLettreType registers the
 * table and its conversion step.
 */
#include "publication/WinLettreType.h"

#include "datafile/BaseCourante.h"
#include "datafile/CadreTablesOutils.h"
#include "datafile/Conversion.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/codes/DataChange.h"
#include "framework/files/Disque.h"
#include "framework/files/Registre.h"
#include "platform/DossiersUtilisateur.h"
#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

using namespace cadre;

namespace winlettretype {
namespace {

// Keys, layouts, dump and accessors all reach the fields through these offsets, so a field moved
// in TLettreType is followed everywhere, while the stored positions in the layouts below stay
// fixed.
constexpr uint16_t MLibelle = offsetof(TLettreType, Libelle), MGenre = offsetof(TLettreType, GenreDestinataire),
                   MCategorie = offsetof(TLettreType, Categorie), MFichier = offsetof(TLettreType, NomDuFichier),
                   MDate = offsetof(TLettreType, DateCreation), MPresent = offsetof(TLettreType, FichierPresent),
                   MModifiable = offsetof(TLettreType, Modifiable), MDefaut = offsetof(TLettreType, EstDefaut);

constexpr PartieCle CleLibelle[] = {
    {MLibelle, 41, ComparerChainesCourtes}, {MGenre, 1, ComparerOctet}, {MModifiable, 1, ComparerOctetInverse}};
// Kind and category come first, so the templates of one pair stand side by side; NombreLettresType
// and RetirerDefaut rely on this to walk a single run of the index.
constexpr PartieCle CleAffichage[] = {{MGenre, 1, ComparerOctet},
                                      {MCategorie, 1, ComparerOctet},
                                      {MLibelle, 41, ComparerChainesCourtes},
                                      {MModifiable, 1, ComparerOctet}};
constexpr Index IndexLettresType[] = {{true, CleLibelle}, {false, CleAffichage}};

// The same fields in both layouts; the file name holds 32 characters before 12.0.8.0.
constexpr Champ ChampsAvant12080[] = {
    {0, 4, MembreIdent, 4},         {4, 41, MLibelle, 41, Conversion::Texte}, {45, 1, MCategorie, 1},
    {46, 1, MGenre, 1},             {47, 33, MFichier, 256, Conversion::Texte}, {80, 8, MDate, 8, Conversion::Reel},
    {88, 1, MPresent, 1},           {89, 1, MModifiable, 1},                  {90, 1, MDefaut, 1},
};
// The longer file name moves all that follows it. The name ends at 47 + 256 = 303 and the date
// starts at 304, a multiple of 8, so byte 303 belongs to no field. In the older layout 47 + 33 =
// 80 already is one, and there is no gap.
constexpr Champ ChampsLettreType[] = {
    {0, 4, MembreIdent, 4},         {4, 41, MLibelle, 41, Conversion::Texte},   {45, 1, MCategorie, 1},
    {46, 1, MGenre, 1},             {47, 256, MFichier, 256, Conversion::Texte}, {304, 8, MDate, 8, Conversion::Reel},
    {312, 1, MPresent, 1},          {313, 1, MModifiable, 1},                   {314, 1, MDefaut, 1},
};
constexpr Disposition DispositionsLettreType[] = {
    {TailleEnregistrementLettreTypeAvant12080, ChampsAvant12080, {12, 0, 8, 0}, 4},
    {TailleEnregistrementLettreType, ChampsLettreType},
};

// The result can be null, which is why the functions below test it, together with a current number
// of 0, before reading a field.
TLettreType* H() { return Article<TLettreType>(TableLettreType); }
const TLettreType& De(const void* a) { return *static_cast<const TLettreType*>(a); }

std::string VraiFaux(uint8_t v) { return v != 0 ? "vrai" : "faux"; }

constexpr ChampTrace TraceLettreType[] = {
    {"Libelle = '%s';", MLibelle, 41},
    {"Categorie = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return NomCategorieLettreType(De(a).Categorie); }},
    // The field's name is the one the dumps have always carried.
    {"Type destinatire = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) { return NomGenreLettreType(De(a).GenreDestinataire); }},
    {"NomDuFichier = '%s';", MFichier, 256},
    {"DateCreation = '%s';", 0, 0, GenreTrace::Texte,
     [](const void* a) {
         // memcpy reads the eight bytes whatever the alignment of the field in the record; the
         // other accesses to the date do the same.
         double d = 0;
         std::memcpy(&d, static_cast<const uint8_t*>(a) + MDate, 8);
         return DateToStr(d);
     }},
    {"FichierPresent = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return VraiFaux(De(a).FichierPresent); }},
    {"Modifiable = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return VraiFaux(De(a).Modifiable); }},
    {"EstDefaut = '%s';", 0, 0, GenreTrace::Texte, [](const void* a) { return VraiFaux(De(a).EstDefaut); }},
};

// The file name comes from the base file and is used to rename and delete: one that could leave the letters
// folder is not kept (the check reports the record).
bool ApresLecture(void* article, const Disposition&)
{
    auto* l = static_cast<TLettreType*>(article);
    // Only the name is emptied. The function still returns true, so the template stays in the
    // table with its label and its other fields.
    if (!NomDeFichierLettreTypeValide(LireTexte(l, MFichier, 256)))
        PoserTexte(l, MFichier, 256, "");
    return true;
}

bool VerifierCourant(bool, bool signaler)
{
    // Names refused on reading are already empty here, so one test for emptiness finds both the
    // missing and the refused ones. No current record counts as correct.
    TLettreType* l = H();
    if (!l || XiNumeroCourant(l) == 0 || !LireTexte(l, MFichier, 256).empty())
        return true;
    if (signaler)
        Signaler("NomDuFichier incorrect pour la LettreType " + TracerLettreType(0b1111101));
    return false;
}

struct Defaut {
    const char* cle;
    uint8_t categorie, genre;
    const char* fichier;
};
// The three council templates share one label key and are told apart by their kind, 0, 1 or 2. The
// files named here are also what FichiersLettresTypeParDefaut lists.
constexpr Defaut LettresParDefaut[] = {
    {"WinLettreTypeRemplacement", CategorieLettreType::Remplacement, 0, "PROF_REMP.COU"},
    {"WinLettreTypeConseil", CategorieLettreType::Conseil, 0, "PROF_CONS.COU"},
    {"WinLettreTypeConseil", CategorieLettreType::Conseil, 1, "RESP_CONSEIL.COU"},
    {"WinLettreTypeConseil", CategorieLettreType::Conseil, 2, "ELEV_CONS.COU"},
    {"WinLettreTypeCertificatScolarite", CategorieLettreType::Divers, 2, "ELEVE_CERTIF.COU"},
};

void DefautsLettresType()
{
    // The three flags mean default for its pair, not modifiable, and file present. The presence is
    // stated, not checked on the disk, and the creation date is left at 0.
    for (const Defaut& d : LettresParDefaut)
        AjouterLettreType(TraduireCle(d.cle), d.categorie, d.genre, true, false, true, 0.0, d.fichier);
}

// Common path of the single-field changes. The changer gets the record that ModifierCourant passes
// it and must write there. The variant tells the kinds of change apart: 0x01 for the label, 0x07
// for the file name, 0x09 for the presence, 0x0B for the date, 0x0D for the default flag.
template <class Changer>
bool ModifierLettre(uint8_t variante, Changer changer)
{
    TLettreType* h = H();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    return ModifierCourant(TableLettreType, variante, [&](void* a) { changer(*static_cast<TLettreType*>(a)); });
}

} // namespace
} // namespace winlettretype

using namespace winlettretype;

const Table TableLettreType{
    .nom = "LettreType",
    .module = 0x38,
    .tailleArticle = sizeof(TLettreType),
    .index = IndexLettresType,
    .dispositions = DispositionsLettreType,
    .membreCle = MLibelle,
    .largeurCle = 41,
    .libelle = "LettreType",
    .trace = TraceLettreType,
    .correctionImpossible = "Correction impossible pour la LettreType ",
    // Letter types are the base's own: a merge brings none along.
    .passesFusion = 0,
    .parDefaut = ModeDefauts::Vide,
    .defauts = DefautsLettresType,
    .apresLecture = ApresLecture,
    .etat = EtatDe<TLettreType>,
    .verifierCourant = VerifierCourant,
    // Templates stored with Ident 0 by older versions are kept under Idents of their own.
    .identNulGarde = true,
};

void DeclarerTableLettreType(TNetBase& base) { Declarer(TableLettreType, base); }

// Callers set the folder through the reference. While it is empty, DossierCourrier uses a folder
// under the user's data instead; the folder of sent letters works the same way.
std::string& DossierCourrierChoisi()
{
    static std::string dossier;
    return dossier;
}

std::string& DossierCourriersEnvoyesChoisi()
{
    static std::string dossier;
    return dossier;
}

namespace winlettretype {
namespace {
// A chosen folder is taken as it is and not created. The result ends with "/", so "/srv/lettres"
// gives "/srv/lettres/", but it is empty when nothing was chosen and there is no user data folder.
std::string DossierDesLettres(const std::string& choisi, const char* nom)
{
    // What the program writes beside itself lives in the user's data folder (the program's own is not his to
    // write), made on demand.
    std::string d = choisi;
    if (d.empty()) {
        const std::filesystem::path donnees = DossierDonneesUtilisateur();
        if (!donnees.empty()) {
            d = (donnees / nom).string();
            // With the error code the creation does not throw. A failure is not reported here and
            // shows only when a file is used in the folder.
            std::error_code erreur;
            std::filesystem::create_directories(d, erreur);
        }
    }
    if (!d.empty() && d.back() != '/')
        d += '/';
    return d;
}
} // namespace
} // namespace winlettretype

std::string DossierCourrier() { return DossierDesLettres(DossierCourrierChoisi(), "Courrier"); }
std::string DossierCourriersEnvoyes() { return DossierDesLettres(DossierCourriersEnvoyesChoisi(), "Courriers envoyés"); }

// Refuses the empty name, separators, the colon and two dots in a row, wherever they stand:
// "PROF_REMP.COU" passes, "a..b.COU" does not. The name can then be joined to the letters folder
// without leaving it.
bool NomDeFichierLettreTypeValide(std::string_view nom)
{
    return !nom.empty() && nom.find_first_of("/\\:") == std::string_view::npos && nom.find("..") == std::string_view::npos;
}

// Replacing in place matters for the dots: in "a...b" the second becomes "_", the third then
// follows a "_" and stays, giving "a._.b" with no pair left. A result that is not empty therefore
// passes NomDeFichierLettreTypeValide. It need not be unique: "a?" and "a*" both give "a_".
std::string NomDeFichierDuTitre(std::string_view titre)
{
    std::string ascii = TChaineUnicode::FromWide(TChaineUnicode::Utf8ToWide(titre), CodePageUsAscii);
    for (size_t i = 0; i < ascii.size(); ++i) {
        const auto u = static_cast<unsigned char>(ascii[i]);
        if (u < 0x20 || u >= 0x7F || std::string_view("\"*/:<>?\\|").find(ascii[i]) != std::string_view::npos ||
            (ascii[i] == '.' && i > 0 && ascii[i - 1] == '.'))
            ascii[i] = '_';
    }
    return ascii;
}

std::vector<std::string> FichiersLettresTypeParDefaut()
{
    std::vector<std::string> r;
    for (const Defaut& d : LettresParDefaut)
        r.emplace_back(d.fichier);
    return r;
}

TLettreType* LettreTypeCourante() { return H(); }
uint32_t NombreLettresType() { return Nombre(TableLettreType); }

// The first function fills the kind and category of the key where the walk starts, the second
// tells whether a record still belongs to the pair.
uint32_t NombreLettresType(uint8_t genre, uint8_t categorie)
{
    return uint32_t(NumerosDeCle<TLettreType>(
                        TableLettreType, IndexLettreTypeAffichage,
                        [&](TLettreType& l) {
                            l.GenreDestinataire = genre;
                            l.Categorie = categorie;
                        },
                        [&](const TLettreType& l) { return l.GenreDestinataire == genre && l.Categorie == categorie; })
                        .size());
}

bool AjouterLettreType(std::string_view libelle, uint8_t categorie, uint8_t genre, bool estDefaut, bool modifiable,
                       bool fichierPresent, double dateCreation, std::string_view nomDuFichier)
{
    // An empty file name is accepted, for a template whose file is named later through
    // FixerNomFichierLettreType; until then the table check reports the record.
    if (!H() || (!nomDuFichier.empty() && !NomDeFichierLettreTypeValide(nomDuFichier)))
        return false;
    return Creer(TableLettreType, [&](void* a) {
        auto* l = static_cast<TLettreType*>(a);
        PoserTexte(a, MLibelle, 41, libelle);
        l->Categorie = categorie;
        l->GenreDestinataire = genre;
        l->EstDefaut = estDefaut;
        l->Modifiable = modifiable;
        l->FichierPresent = fichierPresent;
        std::memcpy(static_cast<uint8_t*>(a) + MDate, &dateCreation, 8);
        PoserTexte(a, MFichier, 256, nomDuFichier);
    });
}

bool ModifierLibelleLettreType(std::string_view libelle)
{
    return ModifierLettre(0x01, [&](TLettreType& l) { PoserTexte(&l, MLibelle, 41, libelle); });
}

// Renames the file first and changes the record only if that worked, so a refusal by the disk
// leaves the record with the name the file still has.
bool RenommerFichierLettreType(std::string_view nom)
{
    TLettreType* h = H();
    if (!h || XiNumeroCourant(h) == 0)
        return false;
    // The old name is checked too: a template without a file name has nothing to rename, and its
    // first name goes through FixerNomFichierLettreType.
    const std::string ancien = LireTexte(h, MFichier, 256);
    if (!NomDeFichierLettreTypeValide(ancien) || !NomDeFichierLettreTypeValide(nom)) {
        AfficherMessage(true, TraduireCleFormat("WinLettreType_RS_NomFichierIncorrect_S", {std::string(nom)}), "",
                        true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    const std::filesystem::path dossier(DossierCourrier());
    // Never over another template's file: a name taken meanwhile refuses the rename.
    const int erreur = ancien == nom ? 0
                       : renameat2(AT_FDCWD, (dossier / ancien).c_str(), AT_FDCWD, (dossier / std::string(nom)).c_str(),
                                   RENAME_NOREPLACE) == 0
                           ? 0
                           : errno;
    // An unchanged name skips the disk and gives 0 here, but the record is still written, which
    // sets FichierPresent again.
    if (erreur != 0) {
        AfficherMessage(true,
                        TraduireCleFormat("WinLettreType_RS_RenommageImpossible_SSS", {ancien, std::string(nom), TexteErreurSystemeTracee(erreur)}),
                        "", true, 0, BoutonsMessage::OK, 0);
        return false;
    }
    return ModifierLettre(0x07, [&](TLettreType& l) {
        PoserTexte(&l, MFichier, 256, nom);
        l.FichierPresent = 1;
    });
}

// Changes the record alone and touches no file. Use RenommerFichierLettreType when an existing
// file must follow the name.
bool FixerNomFichierLettreType(std::string_view nom)
{
    if (!NomDeFichierLettreTypeValide(nom))
        return false;
    return ModifierLettre(0x07, [&](TLettreType& l) {
        PoserTexte(&l, MFichier, 256, nom);
        l.FichierPresent = 1;
    });
}

bool ModifierDateCreationLettreType(double date)
{
    return ModifierLettre(0x0B, [&](TLettreType& l) { std::memcpy(reinterpret_cast<uint8_t*>(&l) + MDate, &date, 8); });
}

bool ModifierFichierPresent(bool valeur)
{
    return ModifierLettre(0x09, [&](TLettreType& l) { l.FichierPresent = valeur; });
}

bool ModifierEstDefaut(bool valeur)
{
    return ModifierLettre(0x0D, [&](TLettreType& l) { l.EstDefaut = valeur; });
}

bool SupprimerLettreTypeCourante()
{
    TLettreType* h = H();
    // The record is read again before the deletion, so the file to remove is the one the table
    // names now.
    if (!h || XiNumeroCourant(h) == 0 || !XiLireArticle(h, XiNumeroCourant(h)))
        return false;
    return RunDataChange(Code(TableLettreType, 3, 0x0F), [&] {
        // The name must be taken before SupprimerCourant removes the record that holds it.
        const std::string nom = LireTexte(h, MFichier, 256);
        // A name that could leave the folder was emptied when it was read: nothing then reaches the disk.
        if (NomDeFichierLettreTypeValide(nom)) {
            std::error_code erreur;
            // A file that is missing or cannot be removed does not stop the deletion: the error is
            // dropped and the record goes all the same.
            std::filesystem::remove(std::filesystem::path(DossierCourrier()) / nom, erreur);
        }
        return SupprimerCourant(TableLettreType, true);
    });
}

// Clears the default flag on the templates of one kind and category. EstDefaut is part of neither
// key, so changing it during the walk does not move the record in the index being followed.
void RetirerDefaut(uint8_t genre, uint8_t categorie)
{
    ParcourirDepuisCle(
        TableLettreType, IndexLettreTypeAffichage,
        [&](void* a) {
            static_cast<TLettreType*>(a)->GenreDestinataire = genre;
            static_cast<TLettreType*>(a)->Categorie = categorie;
        },
        [&](const void* a) { return De(a).GenreDestinataire == genre && De(a).Categorie == categorie; },
        [] {
            // Testing first avoids a write, and the change it would record, for templates that are
            // not the default.
            if (H()->EstDefaut)
                ModifierEstDefaut(false);
            return false;
        });
}

// Only the bit of value 2 is looked at, for use by letters: a call with 3 can return 2 or 0, a
// call with 1 returns 0.
uint8_t LettreTypeUtilisee(uint8_t drapeaux)
{
    uint8_t r = 0;
    TLettreType* h = H();
    if ((drapeaux & 2) && h && XiNumeroCourant(h) != 0 && UtilisationDe(TableLettreType, XiNumeroCourant(h), BitUtilisationLettreTypeCourrier))
        r |= 2;
    return r;
}

bool LettreTypeVerrouillee() { return false; }

bool ChercherLettreTypeParIdent(uint32_t ident) { return ChercherIdent(TableLettreType, ident); }
// A number and an Ident are two different things: this goes from the Ident to the record's number,
// and IdentLettreType goes back.
uint32_t LettreTypeDIdent(uint32_t ident) { return NumeroDIdent(TableLettreType, ident); }
uint32_t IdentLettreType(uint32_t numero) { return IdentDe(TableLettreType, numero); }
bool ExisteLettreType(uint32_t numero) { return Existe(TableLettreType, numero); }
bool ExisteLettreTypeDIdent(uint32_t ident) { return ExisteIdent(TableLettreType, ident); }

std::string LibelleLettreType() { return TexteCourant(TableLettreType, MLibelle, 41); }

// The position in the list is the stored category value, so the order must not change: 4 gives the
// text of the meeting key. A value of 6 or more gives an empty text.
std::string NomCategorieLettreType(uint8_t categorie)
{
    static constexpr std::array<const char*, 6> cles = {
        "WinCourrierStructureRemplacement", "WinCourrierStructureConseil",  "WinCourrierStructureDivers",
        "WinCourrierStructureSessionConseil", "WinCourrierStructureRencontre", "WinCourrierStructureResponsableSansEleve"};
    return categorie < cles.size() ? TraduireCle(cles[categorie]) : std::string();
}

std::string NomCategorieLettreType()
{
    TLettreType* h = H();
    return h && XiNumeroCourant(h) ? NomCategorieLettreType(h->Categorie) : std::string();
}

// These names are fixed and not translated. They go into the dumps, so their spelling and case are
// part of that text.
std::string NomGenreLettreType(uint8_t genre)
{
    static constexpr std::array<const char*, 3> noms = {"Professeur", "responsable", "Eleve"};
    return genre < noms.size() ? noms[genre] : "";
}

std::string NomGenreLettreType()
{
    TLettreType* h = H();
    return h && XiNumeroCourant(h) ? NomGenreLettreType(h->GenreDestinataire) : std::string();
}

std::string NomDuFichierLettreType() { return TexteCourant(TableLettreType, MFichier, 256); }

std::string DateCreationLettreType()
{
    TLettreType* h = H();
    if (!h || XiNumeroCourant(h) == 0)
        return {};
    double d = 0;
    std::memcpy(&d, reinterpret_cast<const uint8_t*>(h) + MDate, 8);
    return DateToStr(d);
}

// Reads the stored flag, not the disk: a file removed by hand still counts as present until
// ModifierFichierPresent is called.
bool FichierPresentLettreType()
{
    TLettreType* h = H();
    return h && XiNumeroCourant(h) && h->FichierPresent;
}

// Without a current record the answer is false, so false alone does not prove that a template can
// be modified.
bool LettreTypeNonModifiable()
{
    TLettreType* h = H();
    return h && XiNumeroCourant(h) && !h->Modifiable;
}

std::string LibelleDeLettreType(uint32_t numero) { return cadre::Texte(TableLettreType, numero, MLibelle, 41); }
std::string NomDuFichierDeLettreType(uint32_t numero) { return cadre::Texte(TableLettreType, numero, MFichier, 256); }

// The guard makes the given base current while the function runs. A base without this table's
// state gives 0.
uint32_t CompteurLettreTypeDeBase(int32_t base)
{
    BaseCouranteGuard courante(base);
    const EtatTable* e = Etat(TableLettreType);
    return e ? e->dernierIdent : 0;
}

void IncrementerCompteurLettreType(int32_t base)
{
    BaseCouranteGuard courante(base);
    if (EtatTable* e = Etat(TableLettreType))
        ++e->dernierIdent;
}

// The numbers in the index are obtained before the first call of the routine, which receives
// record numbers, not Idents.
int32_t ParcourirLettresType(int32_t index, const std::function<int32_t(uint32_t numero)>& routine)
{
    return VisiterNumeros(TableLettreType, NumerosDansIndex(TableLettreType, index), routine);
}

bool VerifierTableLettreType(bool reparer, bool signaler)
{
    return VerifierChaqueArticle(TableLettreType, VerifierCourant, reparer, signaler);
}

std::string TracerLettreType(uint64_t champs, const std::string& texte, int32_t retrait)
{
    return TracerCourant(TableLettreType, champs, texte, false, false, retrait);
}

std::string TracerLettreTypeNumero(uint32_t numero, uint64_t champs, const std::string& texte, int32_t retrait)
{
    return Tracer(TableLettreType, numero, champs, texte, false, false, retrait);
}

void InscrireTableLettreType()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclarationTable(TableLettreType.nom, DeclarerTableLettreType);
    // Bases of exactly 12.0.8.0 saved a counter below the Idents they held: it is raised to the highest, so that
    // the next template gets an Ident of its own.
    InscrireEtapeConversion(EtapeConversion::LettreType, [](const TContexteConversion& c) {
        // Stays 0 for an empty table, and the loop at the end then does nothing.
        uint32_t plusHaut = 0;
        {
            BaseCouranteGuard courante(c.NumeroBase);
            for (uint32_t n : NumerosDansIndex(TableLettreType, 0))
                plusHaut = std::max(plusHaut, IdentLettreType(n));
        }
        // With a counter at 3 and a highest Ident of 7, four steps bring it to 7. A counter
        // already at or above the highest is left alone, so running the step on a correct base
        // changes nothing.
        while (CompteurLettreTypeDeBase(c.NumeroBase) < plusHaut)
            IncrementerCompteurLettreType(c.NumeroBase);
    });
}

/*
 * Defines the guardian table, from its stored layouts, indexes, trace and merge rule to its
 * readers, setters, walks and consistency check. Functions whose name ends in Courant work on the
 * record current in TableResponsable; those taking a number first make that guardian current, then
 * run the same logic. Changes to a name, first names or civility are also passed on through the
 * hooks of CrochetsDesResponsables when they are set. The two Inscrire functions connect the table
 * to the framework and to the deletion of cities and countries, whose cascades reuse the walks and
 * setters defined here.
 */
#include "model/records/Responsables.h"
#include "framework/base/Crochets.h"

#include "datafile/CadreTablesOutils.h"
#include "datafile/GroupesDeChamps.h"
#include "datafile/MembresArticle.h"
#include "datafile/NetBase.h"
#include "datafile/Xi.h"
#include "framework/codes/WinTraitement.h"
#include "framework/codes/WinTranslation.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/TablesReference.h"
#include "model/records/WinPays.h"

#include <array>
#include <cstddef>
#include <cstring>

using namespace cadre;

// The hooks live in a function-local static, built on the first call, so another unit can fill
// them in without depending on static initialisation order. Everyone shares this one object, and
// the setters below test a hook before calling it.
CrochetsResponsables& CrochetsDesResponsables()
{
    static CrochetsResponsables crochets;
    return crochets;
}

namespace {

using R = TResponsable;
// Maps sixteen bytes as four consecutive 4-byte fields. MOTDEPASSE(169) covers bytes 169 to 184,
// so the next field can start at 185. The sums are int, hence the casts back to uint16_t.
#define MOTDEPASSE(p)                                                                                                 \
    {p, 4, VOK_MEMBRE(R, MotDePasse), 4}, {p + 4, 4, uint16_t(VOK_MEMBRE(R, MotDePasse) + 4), 4},                     \
        {p + 8, 4, uint16_t(VOK_MEMBRE(R, MotDePasse) + 8), 4}, {p + 12, 4, uint16_t(VOK_MEMBRE(R, MotDePasse) + 12), 4}

constexpr auto CleIdentiteResponsables = CleIdentiteResponsable<R>();
constexpr PartieCle CleVille[] = {{VOK_MEMBRE(R, Ville), 4, ComparerCardinaux}};
constexpr Index IndexResponsable[] = {{true, CleIdentiteResponsables}, {false, CleVille}};

// Expands to the inside of an initialiser, so each use supplies its own braces, as in
// {VILLE(112)}. Only the offset differs between layouts.
#define VILLE(p) p, 4, VOK_REFERENCE(R, Ville, TableVille, AbandonnerSiInconnue)
constexpr Champ ChampIdentResponsable[] = {{0, 4, MembreIdent, 4}};
// The offsets follow on from each other: 112 + 4 = 116, 116 + 51 = 167, then two one-byte flags
// and the sixteen bytes at 169. Changing a width here means moving what comes after it.
constexpr Champ SuiteAncienneResponsable[] = {{VILLE(112)},
                                              {116, 51, VOK_TEXTE(R, EMail)},
                                              {167, 1, VOK_MEMBRE(R, SeulResponsable), 1},
                                              {168, 1, VOK_MEMBRE(R, DestinataireBulletin), 1},
                                              MOTDEPASSE(169)};
// Common start of the 240 and 264 byte layouts, up to byte 184; they differ from byte 185 on.
constexpr auto DebutAncienResponsable = JoindreChamps(ChampIdentResponsable, ChampsNomPrenoms<R>(4),
                                                      ChampsAdresseCourte<R>(51), SuiteAncienneResponsable);
// The two phone fields end after byte 226 and the civility starts at 228, a multiple of four, so
// byte 227 belongs to no field. The last field ends at 236 + 4 = 240, the length of the layout.
constexpr Champ Fin240Responsable[] = {{185, 21, VOK_TEXTE(R, Telephone)},
                                       {206, 21, VOK_TEXTE(R, TelephonePortable)},
                                       ChampCivilite<R>(228),
                                       {232, 4, VOK_MEMBRE(R, NumeroSituation), 4},
                                       {236, 4, VOK_MEMBRE(R, NumeroCategorieSociale), 4}};
constexpr auto Champs240 = JoindreChamps(DebutAncienResponsable, Fin240Responsable);
// The phone numbers start at 185 and the civility at 248: the 63 bytes between them hold three
// numbers of 21. The SMS flag at 260 is followed by three unmapped bytes up to 264.
constexpr Champ Fin264Responsable[] = {
    ChampCivilite<R>(248), {252, 4, VOK_MEMBRE(R, NumeroSituation), 4}, {256, 4, VOK_MEMBRE(R, NumeroCategorieSociale), 4}, {260, 1, VOK_MEMBRE(R, AvecSMS), 1}};
constexpr auto Champs264 = JoindreChamps(DebutAncienResponsable, ChampsTelephones<R>(185), Fin264Responsable);
// The password ends at 253 + 16 = 269, which is the offset given to the phone numbers when the
// parts are joined; 63 bytes later comes the civility at 332.
constexpr Champ Milieu348Responsable[] = {{VILLE(192)},
                                          {196, 4, VOK_MEMBRE(R, Pays), 4, Conversion::IdentDiffere},
                                          {200, 51, VOK_TEXTE(R, EMail)},
                                          {251, 1, VOK_MEMBRE(R, SeulResponsable), 1},
                                          {252, 1, VOK_MEMBRE(R, DestinataireBulletin), 1},
                                          MOTDEPASSE(253)};
constexpr Champ Fin348Responsable[] = {
    ChampCivilite<R>(332), {336, 4, VOK_MEMBRE(R, NumeroSituation), 4}, {340, 4, VOK_MEMBRE(R, NumeroCategorieSociale), 4}, {344, 1, VOK_MEMBRE(R, AvecSMS), 1}};
constexpr auto Champs348 = JoindreChamps(ChampIdentResponsable, ChampsNomPrenoms<R>(4), ChampsAdresse<R>(51),
                                         Milieu348Responsable, ChampsTelephones<R>(269), Fin348Responsable);
#undef VILLE
#undef MOTDEPASSE
// Each length must cover the fields of its layout: 240 is filled to the end, while the 348 one has
// its last field at 344. The offsets describe stored records, so an existing entry has to stay as
// it is even when the structure changes.
constexpr Disposition DispositionsResponsable[] = {
    {240, Champs240, {12, 0, 0, 0}, 1}, {264, Champs264, {13, 0, 0, 0}, 1}, {348, Champs348}};

R* ResponsablesCourant() { return Article<R>(TableResponsable); }
const R& RvResponsables(const void* a) { return *static_cast<const R*>(a); }

// EstExtrait is set after a read, by InitialiserResponsableCourant and by CreerResponsable, so a
// guardian carries 1 whichever of these ways it came from.
bool ApresLectureResponsables(void* article, const Disposition&)
{
    static_cast<R*>(article)->EstExtrait = 1;
    return true;
}

// The city may be absent, but a civility of 0 or a reference that cannot be translated refuses the
// record. Both numbers are written back only once both translations have succeeded, so a refused
// record keeps its original references.
bool PreparerFusionResponsables(void* article, const TypeTransfertBases&)
{
    R& r = *static_cast<R*>(article);
    // The record is packed: its references are translated in aligned copies.
    uint32_t ville = r.Ville, civilite = r.Civilite;
    if (!TraduireOptionnelle(ville, TableVille.nom) || civilite == 0 || !TraduireReference(civilite, TableCivilite))
        return false;
    r.Ville = ville, r.Civilite = civilite;
    return true;
}

// The position of an entry decides its bit in the field mask: the city is bit 10, the country 11
// and the civility 15, as TracerResponsableCourant expects. The empty country entry therefore has
// to stay, or everything after it would move down by one bit.
constexpr ChampTrace TraceMilieuResponsable[] = {
    {"Ville = %d;", VOK_MEMBRE(R, Ville), 4, GenreTrace::Reference, nullptr, &TableVille},
    {"", 0, 0}, // the country: never printed
    {"EMail = '%s';", VOK_MEMBRE(R, EMail), VOK_LARGEUR(R, EMail)},
    {"NumeroSituation = %d;", VOK_MEMBRE(R, NumeroSituation), 4, GenreTrace::Entier},
    {"NumeroCategorieSociale = %d;", VOK_MEMBRE(R, NumeroCategorieSociale), 4, GenreTrace::Entier},
    TraceCivilite<R>(),
    {"SeulResponsable = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteVraiFaux(RvResponsables(a).SeulResponsable); }},
    {"DestinataireBulletin = %s;", 0, 0, GenreTrace::Texte,
     [](const void* a) { return TexteVraiFaux(RvResponsables(a).DestinataireBulletin); }},
    // Whatever it holds, the password never leaves the record.
    {"MotDePasse = '%s';", 0, 0, GenreTrace::Texte, [](const void*) { return std::string("***"); }},
};
// Kept apart from the middle part because the phone numbers are joined between the two; merging
// the arrays would change the bits of both.
constexpr ChampTrace TraceAvecSMSResponsable[] = {TraceAvecSMS<R>("AvecSMS = %s;")};
constexpr auto TraceResponsable = JoindreTrace(TraceNomPrenomsAdresse<R>(), TraceMilieuResponsable,
                                               TraceTelephones<R>(), TraceAvecSMSResponsable);

// The cast comes before the shift so that it is done on 64 bits; a plain int could not reach the
// bits above 31 of the mask.
constexpr uint64_t BitResponsables(int n) { return uint64_t(1) << n; }

constexpr uint16_t MembresAdresse[] = {VOK_MEMBRE(R, Adresse1), VOK_MEMBRE(R, Adresse2), VOK_MEMBRE(R, Adresse3), VOK_MEMBRE(R, Adresse4)};
constexpr uint8_t VariantesAdresse[] = {0x04, 0x06, 0x08, 0x0A};

// The function takes no argument and reads the current guardian, so it relies on SurArticle having
// made the requested one current. This lets each reader by number reuse its Courant version.
template <class T>
T SurResponsable(uint32_t responsable, T defaut, T (*f)())
{
    return SurArticle(TableResponsable, responsable, defaut, [&](void*) { return f(); });
}

// Number 0 stands for no guardian and gives an empty text without consulting the table.
std::string TexteDeResponsables(uint32_t responsable, uint16_t membre, uint16_t largeur)
{
    return responsable == 0 ? std::string() : Texte(TableResponsable, responsable, membre, largeur);
}

bool ChangerTexteResponsables(uint8_t variante, uint16_t membre, uint16_t largeur, std::string_view texte)
{
    return ModifierCourant(TableResponsable, variante, [&](void* a) { PoserTexte(a, membre, largeur, texte); });
}

// Makes no existence test on the value. The city, country and civility setters check it before
// calling, while two repairs in VerifierResponsableCourant come here directly with their
// replacement value.
bool ChangerReferenceResponsables(uint8_t variante, uint16_t membre, uint32_t valeur)
{
    return ModifierChamp32(TableResponsable, variante, membre, valeur);
}

// A setter on a given guardian: read it, apply, put the table back where it stood.
template <class F>
bool SurLeResponsable(uint32_t responsable, F f)
{
    return AvecArticle(TableResponsable, responsable, f);
}

constexpr Lien LiensResponsable[] = {paysLieuxGEP::LienPays("Pays", VOK_MEMBRE(R, Pays))};

} // namespace

const Table TableResponsable{
    .nom = "RESPONSABLE",
    .module = 0x34,
    .tailleArticle = sizeof(R),
    .index = IndexResponsable,
    .dispositions = DispositionsResponsable,
    // Merges take the destination's guardian of the same name, first names, first line and civility.
    .membreCle = VOK_MEMBRE(R, Nom),
    .largeurCle = VOK_LARGEUR(R, Nom),
    .libelle = "Responsable",
    .trace = TraceResponsable,
    .champsIdentifiants = 1,
    .liens = LiensResponsable,
    .parDefaut = ModeDefauts::Vide,
    .preparerFusion = PreparerFusionResponsables,
    .apresLecture = ApresLectureResponsables,
    .etat = EtatDe<R>,
    .verifierCourant = VerifierResponsableCourant,
};

void InscrireTableResponsable()
{
    VOK_UNITE_INSCRITE();
    InscrireDeclaration(TableResponsable);
}

void InscrireCascadesResponsables()
{
    VOK_UNITE_INSCRITE();
    // A routine that returns true ends the walk, so the probe stops at the first guardian found in
    // the city and reports it as in use.
    InscrireSondeUtilisation(TableVille, 1, [](uint32_t ville) {
        return ParcourirResponsablesDeVille(ville, [] { return true; });
    });
    // Guardians of a city being deleted move to the placeholder city instead of keeping a dead
    // number. Returning false makes the walk go on to the next guardian, whatever the result of
    // the change.
    InscrireEtapeSuppression(TableVille, RangSuppression::VilleResponsables, [](uint32_t ville) {
        ParcourirResponsablesDeVille(ville, [] {
            ModifierVilleResponsableCourant(VilleSansLibelle());
            return false;
        });
    });
    InscrireSondeUtilisation(TablePays, BitUtilisationPays::Responsable, [](uint32_t pays) {
        return ParcourirResponsablesDePays(pays, [] { return true; });
    });
    // Same principle for countries: the guardians concerned receive the country without a name,
    // and false keeps the walk going until the last one.
    InscrireEtapeSuppression(TablePays, RangSuppressionPays::Responsables, [](uint32_t pays) {
        ParcourirResponsablesDePays(pays, [] {
            ModifierPaysResponsableCourant(PaysSansNom());
            return false;
        });
    });
}

void InitialiserResponsableCourant()
{
    if (R* r = ViderAvecCiviliteSansLibelle<R>(TableResponsable))
        r->EstExtrait = 1;
}

bool AjouterResponsableCourant() { return AjouterCourant(TableResponsable); }

// Refused without a current record or with an unknown civility, before anything is created. The
// texts are written with the width of their field; the city, country, contact details and flags
// are not set here and need their own setters afterwards.
bool CreerResponsable(std::string_view nom, std::string_view prenoms, std::string_view adresse1, uint32_t civilite)
{
    if (!ResponsablesCourant() || !CiviliteExiste(civilite))
        return false;
    return Creer(TableResponsable, [&](void* a) {
        PoserTexte(a, VOK_MEMBRE(R, Nom), VOK_LARGEUR(R, Nom), nom);
        PoserTexte(a, VOK_MEMBRE(R, Prenoms), VOK_LARGEUR(R, Prenoms), prenoms);
        PoserTexte(a, VOK_MEMBRE(R, Adresse1), VOK_LARGEUR(R, Adresse1), adresse1);
        static_cast<R*>(a)->Civilite = civilite;
        static_cast<R*>(a)->EstExtrait = 1;
    });
}

uint32_t IdentResponsable(uint32_t responsable) { return IdentDe(TableResponsable, responsable); }
uint32_t ResponsableDIdent(uint32_t ident) { return NumeroDIdent(TableResponsable, ident); }
bool ChercherResponsableDIdent(uint32_t ident) { return ChercherIdent(TableResponsable, ident); }
bool ExisteResponsableDIdent(uint32_t ident) { return ExisteIdent(TableResponsable, ident); }

bool ResponsableExiste(uint32_t responsable) { return Existe(TableResponsable, responsable); }
// The table has no placeholder guardian, so this is 0, the number that TexteDeResponsables and
// TracerResponsable treat as no guardian.
uint32_t ResponsableSansNom() { return 0; }
uint32_t NombreDeResponsables() { return Nombre(TableResponsable); }

// A reference to a city that no longer exists reads as 0: with Ville at 7 and no city 7, the
// caller gets 0, the same as for a guardian without a city. The stored value is left alone; only
// the check repairs it.
uint32_t VilleResponsable(uint32_t responsable)
{
    return SurArticle(TableResponsable, responsable, 0u, [](void* a) {
        const uint32_t v = RvResponsables(a).Ville;
        return VilleExiste(v) ? v : 0u;
    });
}

uint32_t PaysResponsable(uint32_t responsable)
{
    return SurArticle(TableResponsable, responsable, 0u, [](void* a) {
        const uint32_t p = RvResponsables(a).Pays;
        return paysLieuxGEP::PaysExiste(p) ? p : 0u;
    });
}

std::string NomResponsableCourant() { return TexteCourant(TableResponsable, VOK_MEMBRE(R, Nom), VOK_LARGEUR(R, Nom)); }
std::string NomResponsable(uint32_t r) { return TexteDeResponsables(r, VOK_MEMBRE(R, Nom), VOK_LARGEUR(R, Nom)); }
std::string PrenomsResponsableCourant() { return TexteCourant(TableResponsable, VOK_MEMBRE(R, Prenoms), VOK_LARGEUR(R, Prenoms)); }
std::string PrenomsResponsable(uint32_t r) { return TexteDeResponsables(r, VOK_MEMBRE(R, Prenoms), VOK_LARGEUR(R, Prenoms)); }

std::string LibelleCiviliteResponsableCourant()
{
    const R* r = ResponsablesCourant();
    return r ? LibelleCivilite(r->Civilite) : std::string();
}
std::string LibelleCiviliteResponsable(uint32_t r)
{
    return SurResponsable<std::string>(r, {}, LibelleCiviliteResponsableCourant);
}

// Civility, first names, then name, each separated by one space. The spaces are added whatever the
// parts contain, so empty first names leave two in a row.
std::string NomCompletResponsableCourant()
{
    if (!ResponsablesCourant())
        return {};
    return LibelleCiviliteResponsableCourant() + " " + PrenomsResponsableCourant() + " " + NomResponsableCourant();
}
std::string NomCompletResponsable(uint32_t r) { return SurResponsable<std::string>(r, {}, NomCompletResponsableCourant); }

std::string CiviliteEtNomResponsableCourant()
{
    if (!ResponsablesCourant())
        return {};
    return LibelleCiviliteResponsableCourant() + " " + NomResponsableCourant();
}
std::string CiviliteEtNomResponsable(uint32_t r)
{
    return SurResponsable<std::string>(r, {}, CiviliteEtNomResponsableCourant);
}

// Lines are numbered from 1 to 4; anything else gives an empty text, which also keeps the index
// inside MembresAdresse. The width of Adresse1 serves for all four lines, so they must keep the
// same size.
std::string AdresseResponsableCourant(int ligne)
{
    if (ligne < 1 || ligne > 4)
        return {};
    return TexteCourant(TableResponsable, MembresAdresse[ligne - 1], VOK_LARGEUR(R, Adresse1));
}
std::string AdresseResponsable(uint32_t r, int ligne)
{
    if (ligne < 1 || ligne > 4)
        return {};
    return TexteDeResponsables(r, MembresAdresse[ligne - 1], VOK_LARGEUR(R, Adresse1));
}

std::string CodePostalResponsableCourant() { return TexteCourant(TableResponsable, VOK_MEMBRE(R, CodePostal), VOK_LARGEUR(R, CodePostal)); }
std::string CodePostalResponsable(uint32_t r) { return TexteDeResponsables(r, VOK_MEMBRE(R, CodePostal), VOK_LARGEUR(R, CodePostal)); }

// City 0 is a valid state meaning none, and gives an empty text without asking the city table.
std::string LibelleVilleResponsableCourant()
{
    const R* r = ResponsablesCourant();
    return r && r->Ville != 0 ? LibelleVille(r->Ville) : std::string();
}
std::string LibelleVilleResponsable(uint32_t r)
{
    return SurResponsable<std::string>(r, {}, LibelleVilleResponsableCourant);
}

std::string NomPaysResponsableCourant()
{
    const R* r = ResponsablesCourant();
    return r && r->Pays != 0 ? paysLieuxGEP::NomPays(r->Pays) : std::string();
}

std::string EMailResponsableCourant() { return TexteCourant(TableResponsable, VOK_MEMBRE(R, EMail), VOK_LARGEUR(R, EMail)); }
std::string EMailResponsable(uint32_t r) { return TexteDeResponsables(r, VOK_MEMBRE(R, EMail), VOK_LARGEUR(R, EMail)); }

std::string TexteSeulResponsableCourant()
{
    const R* r = ResponsablesCourant();
    return r ? TexteVraiFaux(r->SeulResponsable) : std::string();
}
std::string TexteDestinataireBulletinCourant()
{
    const R* r = ResponsablesCourant();
    return r ? TexteVraiFaux(r->DestinataireBulletin) : std::string();
}

std::string TelephoneResponsableCourant() { return TexteCourant(TableResponsable, VOK_MEMBRE(R, Telephone), VOK_LARGEUR(R, Telephone)); }
std::string TelephoneResponsable(uint32_t r) { return TexteDeResponsables(r, VOK_MEMBRE(R, Telephone), VOK_LARGEUR(R, Telephone)); }
std::string TelephonePortableResponsableCourant()
{
    return TexteCourant(TableResponsable, VOK_MEMBRE(R, TelephonePortable), VOK_LARGEUR(R, TelephonePortable));
}
std::string TelephonePortableResponsable(uint32_t r) { return TexteDeResponsables(r, VOK_MEMBRE(R, TelephonePortable), VOK_LARGEUR(R, TelephonePortable)); }
std::string AutreTelephoneResponsableCourant()
{
    return TexteCourant(TableResponsable, VOK_MEMBRE(R, AutreTelephone), VOK_LARGEUR(R, AutreTelephone));
}
std::string AutreTelephoneResponsable(uint32_t r) { return TexteDeResponsables(r, VOK_MEMBRE(R, AutreTelephone), VOK_LARGEUR(R, AutreTelephone)); }

std::string TexteAvecSMSResponsableCourant()
{
    const R* r = ResponsablesCourant();
    return r ? TexteAvecSMS(r->AvecSMS) : std::string();
}
std::string TexteAvecSMSResponsable(uint32_t r)
{
    return SurResponsable<std::string>(r, {}, TexteAvecSMSResponsableCourant);
}

namespace {
// Receives the result of the name change and returns it unchanged, so it can wrap the setter call.
// As that call is its argument, the write is already done when the name is read back, and the hook
// gets the new one. A failed change notifies nobody.
bool RenommerParticipant(bool fait)
{
    const auto& crochet = CrochetsDesResponsables().RenommerParticipantConseil;
    if (fait && crochet) {
        std::string nom = NomResponsableCourant() + " " + PrenomsResponsableCourant();
        // 30 characters, not bytes: a cut never splits a UTF-8 sequence.
        size_t octets = 0;
        // Each outer turn takes one character: its first byte, then the bytes of the form 10xxxxxx
        // that follow. An "é" (C3 A9) counts once, since A9 & C0 is 80, so thirty of them keep 60
        // bytes. The length test comes first, which protects the read at the end of the text.
        for (int caracteres = 0; octets < nom.size() && caracteres < 30; ++caracteres)
            do
                ++octets;
            while (octets < nom.size() && (uint8_t(nom[octets]) & 0xC0) == 0x80);
        nom.resize(octets);
        crochet(XiNumeroCourant(ResponsablesCourant()), nom);
    }
    return fait;
}
} // namespace

bool ModifierNomResponsableCourant(std::string_view t)
{
    return RenommerParticipant(ChangerTexteResponsables(0x00, VOK_MEMBRE(R, Nom), VOK_LARGEUR(R, Nom), t));
}
bool ModifierPrenomsResponsableCourant(std::string_view t)
{
    return RenommerParticipant(ChangerTexteResponsables(0x02, VOK_MEMBRE(R, Prenoms), VOK_LARGEUR(R, Prenoms), t));
}
bool ModifierAdresseResponsableCourant(int ligne, std::string_view t)
{
    if (ligne < 1 || ligne > 4)
        return false;
    return ChangerTexteResponsables(VariantesAdresse[ligne - 1], MembresAdresse[ligne - 1], VOK_LARGEUR(R, Adresse1), t);
}
// 0 is accepted and removes the city; any other number must exist, otherwise the record stays
// unchanged.
bool ModifierVilleResponsableCourant(uint32_t ville)
{
    if (ville != 0 && !VilleExiste(ville))
        return false;
    return ChangerReferenceResponsables(0x0E, VOK_MEMBRE(R, Ville), ville);
}
bool ModifierPaysResponsableCourant(uint32_t pays)
{
    if (pays != 0 && !paysLieuxGEP::PaysExiste(pays))
        return false;
    return ChangerReferenceResponsables(0x11, VOK_MEMBRE(R, Pays), pays);
}
// Unlike the city and the country, 0 gets no special pass: the civility must exist. The hook runs
// only after a successful write, so a participant never receives a civility that the guardian does
// not have.
bool ModifierCiviliteResponsableCourant(uint32_t civilite)
{
    if (!CiviliteExiste(civilite) || !ChangerReferenceResponsables(0x15, VOK_MEMBRE(R, Civilite), civilite))
        return false;
    if (const auto& crochet = CrochetsDesResponsables().CiviliteParticipantConseil)
        crochet(XiNumeroCourant(ResponsablesCourant()), civilite);
    return true;
}

bool ModifierVilleResponsable(uint32_t r, uint32_t ville)
{
    return SurLeResponsable(r, [&] { return ModifierVilleResponsableCourant(ville); });
}
bool ModifierPaysResponsable(uint32_t r, uint32_t pays)
{
    return SurLeResponsable(r, [&] { return ModifierPaysResponsableCourant(pays); });
}
// Running the current setter keeps the same existence check and the same hook, which takes the
// guardian's number from the record made current here.
bool ModifierCiviliteResponsable(uint32_t r, uint32_t civilite)
{
    return SurLeResponsable(r, [&] { return ModifierCiviliteResponsableCourant(civilite); });
}
bool ModifierTelephoneResponsable(uint32_t r, std::string_view t)
{
    return SurLeResponsable(r, [&] { return ModifierTelephoneResponsableCourant(t); });
}
bool ModifierTelephonePortableResponsable(uint32_t r, std::string_view t)
{
    return SurLeResponsable(r, [&] { return ModifierTelephonePortableResponsableCourant(t); });
}
bool ModifierAutreTelephoneResponsable(uint32_t r, std::string_view t)
{
    return SurLeResponsable(r, [&] { return ModifierAutreTelephoneResponsableCourant(t); });
}
bool ModifierAvecSMSResponsable(uint32_t r, bool avec)
{
    return SurLeResponsable(r, [&] { return ModifierAvecSMSResponsableCourant(avec); });
}

bool SupprimerResponsableCourant() { return SupprimerCourant(TableResponsable, false); }

bool SupprimerResponsables(TListeCardinaux& liste)
{
    // The scope object is named so that it lives until the whole list has been handled; an unnamed
    // temporary would end on this line, before the first deletion.
    TreatmentScope t(Code(TableResponsable, 3, 1));
    return PourChaqueDuTableau(TableResponsable, liste, SupprimerResponsableCourant);
}

// The mask keeps bits 1 to 6 of the request: asking for 0xFF queries 0x7E.
uint32_t UtilisationsResponsableCourant(uint32_t demandees) { return UtilisationsCourant(TableResponsable, demandees & 0x7E); }

bool ParcourirResponsables(int32_t index, const std::function<bool()>& routine)
{
    return Parcourir(TableResponsable, index, routine);
}

bool ParcourirResponsablesDeVille(uint32_t ville, const std::function<bool()>& routine)
{
    return ParcourirValeur(TableResponsable, 4, VOK_MEMBRE(R, Ville), ville, routine);
}

// IndexResponsable has no key on the country, so the guardians are walked and filtered here.
// Another country yields false, which continues the walk; for a match, the routine's own result
// decides whether to stop.
bool ParcourirResponsablesDePays(uint32_t pays, const std::function<bool()>& routine)
{
    return Parcourir(TableResponsable, 3, [&] {
        const R* r = ResponsablesCourant();
        return r && r->Pays == pays && routine();
    });
}

// Without a current record, or with number 0, the list is left as it is and the result is false.
// The insertion keeps the list sorted and free of duplicates, so several walks can feed the same
// list.
bool AjouterResponsableCourantALaListe(TListeCardinaux& liste)
{
    R* r = ResponsablesCourant();
    return r && XiNumeroCourant(r) != 0 && AjouterDansListeTrieeSansDoublon(XiNumeroCourant(r), liste);
}

std::string SupprimerCaractere(char caractere, std::string_view texte)
{
    std::string resultat;
    for (char c : texte)
        if (c != caractere)
            resultat += c;
    return resultat;
}

// Spaces and dashes go before the cut, so separators do not use up any of the 20 characters: "01
// 23 45-67 89" becomes "0123456789". Other signs such as dots or a plus are kept, and 20
// characters fit in the 21-byte phone fields.
std::string NormaliserTelephone(std::string_view texte)
{
    std::string resultat = SupprimerCaractere('-', SupprimerCaractere(' ', texte));
    if (resultat.size() > 20)
        resultat.resize(20);
    return resultat;
}

// With no current record there is nothing to check and the result is true. Otherwise the civility,
// city and country are tested in turn, and the result is false as soon as one was wrong, even if
// its repair succeeded.
bool VerifierResponsableCourant(bool reparer, bool signaler)
{
    R* r = ResponsablesCourant();
    if (!r)
        return true;
    // Taken before the tests because the guardian is looked up again by this number before the
    // second and third ones; the current position may have changed in the meantime.
    const uint32_t numero = XiNumeroCourant(r);
    struct Test {
        const char* message;
        const char* impossible;
        bool (*valide)(const R&);
        void (*reparation)();
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointers of Test.
    // The civility repair uses the full setter and so reaches the hook, while the other two write
    // the reference directly. A wrong city becomes the placeholder, a wrong country becomes 0.
    static const Test tests[] = {
        {"NumeroCivilite incorrect pour le Responsable ", "Correction impossible pour le Responsable ",
         [](const R& x) { return CiviliteExiste(x.Civilite); },
         [] { ModifierCiviliteResponsableCourant(CiviliteSansLibelle()); }},
        {"NumeroVille incorrect pour le responsable ", "Correction impossible pour le responsable ",
         [](const R& x) { return x.Ville == 0 || VilleExiste(x.Ville); },
         [] { ChangerReferenceResponsables(0x0E, VOK_MEMBRE(R, Ville), VilleSansLibelle()); }},
        {"NumeroPays incorrect pour le responsable ", "Correction impossible pour le responsable ",
         [](const R& x) { return x.Pays == 0 || paysLieuxGEP::PaysExiste(x.Pays); },
         [] { ChangerReferenceResponsables(0x11, VOK_MEMBRE(R, Pays), 0); }},
    };
    bool resultat = true;
    bool premier = true;
    for (const Test& t : tests) {
        // A repair may have deleted the guardian: the tests end with it.
        if (!premier && !Chercher(TableResponsable, numero))
            break;
        premier = false;
        if (t.valide(*ResponsablesCourant()))
            continue;
        resultat = false;
        // The validity test is passed as a closure that reads the current record anew, so it sees
        // the values left by a repair instead of those of the first test.
        VerifierAvecReparation(
            reparer, signaler, t.message, t.impossible, [&] { return t.valide(*ResponsablesCourant()); }, t.reparation,
            [] { return TracerResponsableCourant(1); }, [] { SupprimerCourant(TableResponsable, false); });
    }
    return resultat;
}

// Bit 11, the empty country entry, is removed from the mask. The generic trace is asked not to
// recurse because the linked records are added here: with recursif, bit 10 appends the city if
// there is one and bit 15 the civility, each on a new line indented by two more.
std::string TracerResponsableCourant(uint64_t champs, const std::string& suffixe, int32_t indentation,
                                     bool recursif, bool idents)
{
    R* r = ResponsablesCourant();
    std::string texte = cadre::TracerCourant(TableResponsable, champs & ~BitResponsables(11), suffixe, false, idents, indentation);
    if (!r || !recursif)
        return texte;
    if (champs & BitResponsables(10) && r->Ville != 0)
        texte += "\r\n" + TracerVille(r->Ville, 0, "", indentation + 2);
    if (champs & BitResponsables(15))
        texte += "\r\n" + TracerCivilite(r->Civilite, 0, "", indentation + 2);
    return texte;
}

// The guard puts the table back where it stood, and does so after the returned text has been built
// from the guardian read here. Number 0, a missing handle or a failed read all lead to the text
// for an unknown guardian.
std::string TracerResponsable(uint32_t responsable, uint64_t champs, const std::string& suffixe,
                              int32_t indentation, bool recursif, bool idents)
{
    void* h = Handle(TableResponsable);
    if (h && responsable != 0) {
        XiPositionGuard garde(h);
        if (XiLireArticle(h, responsable))
            return TracerResponsableCourant(champs, suffixe, indentation, recursif, idents);
    }
    return TexteInconnu("Responsable", indentation, responsable, suffixe);
}


#include "exchange/DBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "framework/base/AfficherMessage.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "platform/TexteAscii.h"
#include "framework/base/Traces.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"
#include "framework/base/Streams.h"

bool DBaseSupprimerEspaces = true;
uint8_t DBaseModeErreur = 2;

namespace {

constexpr uint8_t OctetFin = 0x1A;
constexpr uint8_t OctetTerminateur = 0x0D;

std::string& DernierMessage()
{
    static std::string message;
    return message;
}

// Where a refusal to open goes instead of the message box, while a caller asks for it.
std::string*& RefusSansMessage()
{
    static std::string* refus = nullptr;
    return refus;
}

void MontrerErreur(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, 0);
}

void FixerNombreArticles(TFichierDBase& f, uint32_t n)
{
    octets::PutU32(f.Entete.data() + 4, n);
}
void FixerLongueurEntete(TFichierDBase& f, uint16_t n)
{
    octets::PutU16(f.Entete.data() + 8, n);
}
void FixerLongueurArticle(TFichierDBase& f, uint16_t n)
{
    octets::PutU16(f.Entete.data() + 10, n);
}

// The name held in a descriptor: up to its first zero byte.
std::string NomDuDescripteur(const std::array<uint8_t, 32>& d)
{
    const auto* debut = reinterpret_cast<const char*>(d.data());
    return Cp850VersUtf8(std::string_view(debut, strnlen(debut, 11)));
}

std::string TexteErreurConversion(std::string_view cle, const TFichierDBase& f, const std::string& nom)
{
    return TraduireCle(cle) + "\n" + TraduireCleFormat("DBaseNomFichierNomDuChamp_SS", {f.NomFichier, nom});
}

// Finds the field for a typed read or write; an absent field is reported and gives none.
const TChampDBase* ChampSignale(const TFichierDBase& f, const std::string& nom)
{
    const TChampDBase* champ = DBaseChamp(f, nom);
    if (champ == nullptr)
        DBaseSignaler(TraduireCleFormat("DBaseChampManquant_SS", {nom, f.NomFichier}));
    return champ;
}

// The number in fixed notation with a point and `decimales` decimals, rounded on its first 15 significant
// digits as they are written in decimal. Empty for a value that is no number.
std::string TexteFixe(double v, int decimales)
{
    if (!std::isfinite(v))
        return {};
    char tampon[40];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::scientific, 14);
    const std::string_view sci(tampon, static_cast<size_t>(r.ptr - tampon));
    const bool negatif = sci.front() == '-';
    const std::string_view mantisse = sci.substr(negatif ? 1 : 0, sci.find('e') - (negatif ? 1 : 0));
    std::string chiffres;
    for (char c : mantisse)
        if (c != '.')
            chiffres.push_back(c);
    int exposant = 0;
    const std::string_view texteExposant = sci.substr(sci.find('e') + 1);
    std::from_chars(texteExposant.data() + (texteExposant.front() == '+' ? 1 : 0),
                    texteExposant.data() + texteExposant.size(), exposant);
    // The value is 0.chiffres x 10^entiers.
    int entiers = exposant + 1;
    const int gardes = entiers + decimales;
    std::string garde;
    if (gardes >= 0) {
        garde = chiffres.substr(0, static_cast<size_t>(std::min<int>(gardes, 15)));
        garde.resize(static_cast<size_t>(gardes), '0');
        if (gardes < 15 && chiffres[static_cast<size_t>(gardes)] >= '5') {
            int i = gardes - 1;
            while (i >= 0 && garde[static_cast<size_t>(i)] == '9')
                garde[static_cast<size_t>(i--)] = '0';
            if (i >= 0) {
                ++garde[static_cast<size_t>(i)];
            } else {
                garde.insert(garde.begin(), '1');
                ++entiers;
            }
        }
    } else {
        entiers = 1;
        garde.assign(static_cast<size_t>(1 + decimales), '0');
    }
    std::string partieEntiere, fraction;
    if (entiers > 0) {
        partieEntiere = garde.substr(0, static_cast<size_t>(entiers));
        fraction = garde.substr(static_cast<size_t>(entiers));
    } else {
        partieEntiere = "0";
        fraction = std::string(static_cast<size_t>(-entiers), '0') + garde;
    }
    std::string texte;
    if (negatif && garde.find_first_not_of('0') != std::string::npos)
        texte = "-";
    texte += partieEntiere;
    if (decimales > 0)
        texte += "." + fraction;
    return texte;
}

// The text of a numeric field: right-aligned; a text too long keeps its first characters as long as they
// hold the whole integer part, else the field is filled with "*" (a cut integer part would be another
// number).
std::string TexteNombre(double nombre, uint8_t longueur, uint8_t decimales, bool& horsLimite)
{
    std::string texte = TexteFixe(nombre, decimales);
    const size_t entiers = std::min(texte.find('.'), texte.size());
    horsLimite = texte.empty() || entiers > longueur;
    if (horsLimite)
        return std::string(longueur, '*');
    if (texte.size() > longueur)
        texte.resize(longueur);
    return std::string(longueur - texte.size(), ' ') + texte;
}

double LireReel(const std::string& texte)
{
    if (texte.empty())
        return 0;
    std::string_view s = texte;
    const bool plus = s.front() == '+';
    if (plus)
        s.remove_prefix(1);
    // Only digits may follow the sign: no "inf" nor "nan".
    const size_t chiffre = !plus && !s.empty() && s.front() == '-' ? 1 : 0;
    const bool debutCorrect =
        chiffre < s.size() && (s[chiffre] == '.' || (s[chiffre] >= '0' && s[chiffre] <= '9'));
    double valeur = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), valeur);
    if (!debutCorrect || r.ec != std::errc() || r.ptr != s.data() + s.size())
        throw EConvertError(TraduireCleFormat("DBaseNombreIncorrect_S", {texte}));
    return valeur;
}

// Refuses an opening: the opening's message, then why.
bool Refuser(TFichierDBase& f, const std::string& nom, const std::string& raison)
{
    DBaseFermer(f);
    std::string texte = TraduireCleFormat("DBaseImpossibleDOuvrirLeFichier_S", {nom});
    if (!raison.empty()) {
        texte += "\n" + raison;
        TTraceurParDefaut::Traceur().EcrireLigne("DBase : " + nom + " refusé : " + raison);
    }
    if (std::string* refus = RefusSansMessage())
        *refus = texte;
    else
        MontrerErreur(texte);
    return false;
}

// Reads the header and the descriptors, checking each length against the bytes there are.
bool OuvrirFlux(std::unique_ptr<TStream> flux, const std::string& nom, TFichierDBase& f)
{
    DBaseFermer(f);
    DernierMessage().clear();
    f.NomFichier = nom;
    TStream& s = *flux;
    const int64_t taille = s.Size();
    if (s.Read(f.Entete.data(), 32) != 32)
        return Refuser(f, nom, TraduireCle("DBaseFichierTropCourt"));
    const uint32_t longueurEntete = f.LongueurEntete();
    const uint32_t longueurArticle = f.LongueurArticle();
    if (longueurEntete > taille || longueurEntete < 33)
        return Refuser(f, nom, TraduireCleFormat("DBaseLongueurEnteteIncorrecte_D", {int32_t(longueurEntete)}));
    // The rest of the header is at most 64 KiB: read whole, then walked within its bounds.
    std::vector<uint8_t> descripteurs(longueurEntete - 32);
    if (s.Read(descripteurs.data(), int32_t(descripteurs.size())) != int32_t(descripteurs.size()))
        return Refuser(f, nom, TraduireCle("DBaseFichierTropCourt"));
    octets::ByteReader lecteur(descripteurs);
    uint32_t offset = 1;
    // Descriptors until the terminator or the end of the header, whatever the record length says.
    while (lecteur.Fits(32) && lecteur.Peek(1)[0] != OctetTerminateur) {
        TChampDBase champ;
        lecteur.Bytes(champ.Descripteur.data(), 32);
        champ.Nom = NomDuDescripteur(champ.Descripteur);
        if (champ.Longueur() == 0)
            return Refuser(f, nom, TraduireCleFormat("DBaseChampDeLongueurNulle_S", {champ.Nom}));
        if (offset + champ.Longueur() > longueurArticle)
            return Refuser(f, nom,
                           TraduireCleFormat("DBaseLongueurArticleIncorrecte_D", {int32_t(longueurArticle)}));
        champ.Position = static_cast<uint16_t>(offset);
        offset += champ.Longueur();
        f.Champs.push_back(std::move(champ));
    }
    if (offset != longueurArticle)
        return Refuser(f, nom, TraduireCleFormat("DBaseLongueurArticleIncorrecte_D", {int32_t(longueurArticle)}));
    if (longueurEntete < 32 + 32 * f.Champs.size() + 1)
        return Refuser(f, nom, TraduireCleFormat("DBaseLongueurEnteteIncorrecte_D", {int32_t(longueurEntete)}));
    lecteur.Bytes(f.Terminateur.data(), std::min<size_t>(2, lecteur.Remaining()));
    f.Tampon.assign(longueurArticle, 0);
    const uint64_t presents = static_cast<uint64_t>(taille - longueurEntete) / longueurArticle;
    f.ArticlesLisibles = static_cast<uint32_t>(std::min<uint64_t>(f.NombreArticles(), presents));
    s.SetPosition(longueurEntete);
    f.Flux = std::move(flux);
    return true;
}

struct FermetureDBase {
    TFichierDBase& Fichier;
    ~FermetureDBase() { DBaseFermer(Fichier); }
};

// A typed read: the text of field `nom` when it is of `type`; false, and nothing read, for a field absent or
// of another type (that one reported under `cle`).
bool LireChampDeType(TFichierDBase& fichier, const std::string& nom, char type, const char* cle, std::string& texte)
{
    texte.clear();
    const TChampDBase* champ = ChampSignale(fichier, nom);
    if (champ == nullptr)
        return false;
    if (champ->Type() != type) {
        DBaseSignaler(TexteErreurConversion(cle, fichier, nom));
        return false;
    }
    DBaseValeur(fichier, nom, false, texte);
    return true;
}

// A typed write: field `nom`, null when it is absent; a field of another type is refused under `cle`.
const TChampDBase* ChampAEcrire(TFichierDBase& fichier, const std::string& nom, char type, const char* cle)
{
    const TChampDBase* champ = ChampSignale(fichier, nom);
    if (champ != nullptr && champ->Type() != type)
        throw EDBError(TexteErreurConversion(cle, fichier, nom));
    return champ;
}

} // namespace

TFichierDBase::TFichierDBase() = default;
TFichierDBase::~TFichierDBase() = default;

uint32_t TFichierDBase::NombreArticles() const
{
    return octets::GetU32(Entete.data() + 4);
}
uint16_t TFichierDBase::LongueurEntete() const
{
    return octets::GetU16(Entete.data() + 8);
}
uint16_t TFichierDBase::LongueurArticle() const
{
    return octets::GetU16(Entete.data() + 10);
}

void DBaseSignaler(const std::string& message)
{
    if (DBaseModeErreur == 0)
        throw EDBError(message);
    if (DBaseModeErreur == 1 && message != DernierMessage()) {
        DernierMessage() = message;
        AfficherMessage(true, message, "", true, 0, BoutonsMessage::OK, 0);
    }
}

bool DBaseOuvrir(const std::string& nomFichier, TFichierDBase& fichier)
{
    DBaseFermer(fichier);
    DernierMessage().clear();
    std::unique_ptr<TStream> flux;
    try {
        flux = std::make_unique<TFileStream>(nomFichier, TFileStream::TMode::fmOpenRead);
    } catch (const EStreamError&) {
        return Refuser(fichier, nomFichier, {});
    }
    return OuvrirFlux(std::move(flux), nomFichier, fichier);
}

bool DBaseOuvrir(const std::string& nomFichier, TFichierDBase& fichier, std::string& refus)
{
    refus.clear();
    std::string* avant = RefusSansMessage();
    RefusSansMessage() = &refus;
    bool ouvert = false;
    try {
        ouvert = DBaseOuvrir(nomFichier, fichier);
    } catch (...) {
        RefusSansMessage() = avant;
        throw;
    }
    RefusSansMessage() = avant;
    return ouvert;
}

bool DBaseOuvrirOctets(std::span<const uint8_t> octets, const std::string& nomFichier, TFichierDBase& fichier)
{
    return OuvrirFlux(std::make_unique<TMemoryStream>(std::vector<uint8_t>(octets.begin(), octets.end())),
                      nomFichier, fichier);
}

void DBaseFermer(TFichierDBase& fichier)
{
    fichier.Flux.reset();
    fichier.NomFichier.clear();
    fichier.Entete.fill(0);
    fichier.Champs.clear();
    fichier.Champs.shrink_to_fit();
    fichier.Terminateur.fill(0);
    fichier.NumeroArticle = 0;
    fichier.Tampon.clear();
    fichier.Tampon.shrink_to_fit();
    fichier.ArticlesLisibles = 0;
}

bool DBaseArticlesComplets(const TFichierDBase& fichier, std::string& raison)
{
    raison.clear();
    if (!fichier.Flux)
        return true;
    const int64_t taille = fichier.Flux->Size();
    const int64_t longueur = fichier.LongueurArticle();
    const int64_t annonces = fichier.NombreArticles();
    const int64_t presents = longueur > 0 ? std::max<int64_t>(taille - fichier.LongueurEntete(), 0) / longueur : 0;
    const auto entier = [](int64_t n) { return int32_t(std::min<int64_t>(n, INT32_MAX)); };
    if (presents != annonces)
        raison = TraduireCleFormat(presents < annonces ? "DBaseArticlesManquants_DD" : "DBaseArticlesEnTrop_DD",
                                   {entier(annonces), entier(presents)});
    return raison.empty();
}

bool DBaseLireArticle(TFichierDBase& fichier, uint32_t numero)
{
    if (!fichier.Flux || numero == 0 || numero > fichier.ArticlesLisibles || fichier.Tampon.empty())
        return false;
    const auto longueur = static_cast<int32_t>(fichier.Tampon.size());
    fichier.Flux->SetPosition(fichier.LongueurEntete() + int64_t(numero - 1) * longueur);
    fichier.NumeroArticle = numero;
    return fichier.Flux->Read(fichier.Tampon.data(), longueur) == longueur;
}

void DBaseParcourir(TFichierDBase& fichier, const TRappelDBase& rappel)
{
    if (!fichier.Flux)
        return;
    fichier.NumeroArticle = 0;
    bool arreter = false;
    while (!arreter && fichier.NumeroArticle < fichier.ArticlesLisibles) {
        if (!DBaseLireArticle(fichier, fichier.NumeroArticle + 1))
            break;
        if (fichier.Tampon[0] < '*' && rappel)
            arreter = rappel(fichier);
    }
}

bool DBaseLireFichier(const std::string& nomFichier, const TRappelDBase& rappel)
{
    TFichierDBase fichier;
    if (!DBaseOuvrir(nomFichier, fichier))
        return false;
    FermetureDBase fermeture{fichier};
    try {
        DBaseParcourir(fichier, rappel);
    } catch (const EDBError& e) {
        MontrerErreur(e.Message);
    } catch (const EConvertError&) {
        MontrerErreur(TraduireCleFormat("DBaseErreurConversionDonnees", {nomFichier}));
        throw;
    }
    return true;
}

const TChampDBase* DBaseChamp(const TFichierDBase& fichier, const std::string& nom)
{
    for (const TChampDBase& champ : fichier.Champs)
        if (champ.Nom == nom)
            return &champ;
    return nullptr;
}

int32_t DBaseValeur(TFichierDBase& fichier, const std::string& nom, bool ecrire, std::string& texte)
{
    if (!ecrire)
        texte.clear();
    const TChampDBase* champ = ChampSignale(fichier, nom);
    if (champ == nullptr)
        return 0;
    const size_t longueur = champ->Longueur();
    if (champ->Position + longueur > fichier.Tampon.size())
        return 0;
    uint8_t* octets = fichier.Tampon.data() + champ->Position;
    if (ecrire) {
        std::string oem = Utf8VersCp850(texte);
        oem.resize(longueur, ' ');
        std::memcpy(octets, oem.data(), longueur);
    } else {
        const auto* debut = reinterpret_cast<const char*>(octets);
        std::string_view brut(debut, strnlen(debut, longueur));
        const char type = champ->Type();
        if (DBaseSupprimerEspaces || type == 'D' || type == 'L' || type == 'N')
            brut = RognerAscii(brut);
        texte = Cp850VersUtf8(brut);
    }
    return static_cast<int32_t>(champ - fichier.Champs.data()) + 1;
}

void DBaseLireChaine(TFichierDBase& fichier, const std::string& nom, std::string& texte)
{
    LireChampDeType(fichier, nom, 'C', "DBaseErreurConversionEnChaine", texte);
}

void DBaseLireDate(TFichierDBase& fichier, const std::string& nom, double& date)
{
    date = 0;
    std::string texte;
    if (!LireChampDeType(fichier, nom, 'D', "DBaseErreurConversionEnDate", texte) || texte.empty())
        return;
    const std::string_view t = texte;
    const auto partie = [&](size_t debut, size_t n) { return t.substr(std::min(debut, t.size()), n); };
    date = EncodeDate(StrToInt(partie(0, 4)), StrToInt(partie(4, 2)), StrToInt(partie(6, 2)));
}

void DBaseLireNombre(TFichierDBase& fichier, const std::string& nom, double& nombre)
{
    nombre = 0;
    std::string texte;
    if (LireChampDeType(fichier, nom, 'N', "DBaseErreurConversionEnNombre", texte))
        nombre = LireReel(texte);
}

void DBaseNouveau(const std::string& nomFichier, TFichierDBase& fichier)
{
    DBaseFermer(fichier);
    // A new file reports its own errors, as an opened one does, even one told for the file before.
    DernierMessage().clear();
    fichier.NomFichier = nomFichier;
    fichier.Entete[0] = 0x03;
    // The date of last update is a fixed one: files do not change with the day they are written.
    fichier.Entete[1] = 0x5F;
    fichier.Entete[2] = 0x04;
    fichier.Entete[3] = 0x1C;
    FixerLongueurEntete(fichier, 34);
    FixerLongueurArticle(fichier, 1);
    fichier.Terminateur = {OctetTerminateur, 0x00};
    fichier.Tampon.assign(1, ' ');
}

uint8_t DBaseAjouterChamp(const std::string& nom, TTypeChampDBase type, uint8_t longueur, TFichierDBase& fichier,
                          uint8_t decimales)
{
    static constexpr char lettres[] = {'D', 'L', 'M', 'C', 'N'};
    // Both lengths are 16-bit in the header: a field that would take either past it is refused before
    // anything changes, so that no file with a wrapped length is ever written.
    if (uint32_t(fichier.LongueurEntete()) + 32 > 0xFFFF)
        throw EDBError(TraduireCleFormat("DBaseEnteteTropLongue_S", {fichier.NomFichier}));
    if (uint32_t(fichier.LongueurArticle()) + longueur > 0xFFFF)
        throw EDBError(TraduireCleFormat("DBaseArticleTropLong_S", {fichier.NomFichier}));
    TChampDBase champ;
    champ.Position = fichier.LongueurArticle();
    const std::string oem = Utf8VersCp850(nom).substr(0, 10);
    std::memcpy(champ.Descripteur.data(), oem.data(), oem.size());
    champ.Descripteur[11] = static_cast<uint8_t>(lettres[type <= tcdNumerique ? type : tcdCaractere]);
    champ.Descripteur[16] = longueur;
    champ.Descripteur[17] = decimales;
    champ.Nom = NomDuDescripteur(champ.Descripteur);
    fichier.Champs.push_back(std::move(champ));
    FixerLongueurEntete(fichier, static_cast<uint16_t>(fichier.LongueurEntete() + 32));
    FixerLongueurArticle(fichier, static_cast<uint16_t>(fichier.LongueurArticle() + longueur));
    fichier.Tampon.resize(fichier.LongueurArticle(), ' ');
    return longueur;
}

void DBaseAjouterChamps(std::span<const TDescriptionChampDBase> champs, TFichierDBase& fichier)
{
    for (const TDescriptionChampDBase& c : champs)
        DBaseAjouterChamp(c.Nom, c.Type, c.Longueur, fichier);
}

void DBaseEcrireEntete(TStream& flux, TFichierDBase& fichier)
{
    flux.WriteBuffer(fichier.Entete.data(), 32);
    for (const TChampDBase& champ : fichier.Champs)
        flux.WriteBuffer(champ.Descripteur.data(), 32);
    flux.WriteBuffer(fichier.Terminateur.data(), 2);
}

void DBaseEcrireArticleFlux(TStream& flux, TFichierDBase& fichier)
{
    FixerNombreArticles(fichier, fichier.NombreArticles() + 1);
    flux.WriteBuffer(fichier.Tampon.data(), static_cast<int32_t>(fichier.Tampon.size()));
}

void DBaseTerminerFlux(TStream& flux, TFichierDBase& fichier)
{
    flux.WriteBuffer(&OctetFin, 1);
    flux.SetPosition(0);
    flux.WriteBuffer(fichier.Entete.data(), 32);
}

void DBaseCreerFichier(TFichierDBase& fichier)
{
    fichier.Flux = std::make_unique<TMemoryStream>();
    DBaseEcrireEntete(*fichier.Flux, fichier);
}

void DBaseEcrireArticles(TFichierDBase& fichier, const TEtapeDBase& debut, const TRappelDBase& article,
                         const TEtapeDBase& fin)
{
    if (!fichier.Flux)
        return;
    TStream& flux = *fichier.Flux;
    flux.SetPosition(fichier.LongueurEntete());
    if (debut)
        debut(fichier);
    for (;;) {
        ++fichier.NumeroArticle;
        std::fill(fichier.Tampon.begin(), fichier.Tampon.end(), ' ');
        if (!article || article(fichier))
            break;
        DBaseEcrireArticleFlux(flux, fichier);
    }
    flux.WriteBuffer(&OctetFin, 1);
    flux.SetPosition(0);
    flux.WriteBuffer(fichier.Entete.data(), 32);
    if (fin)
        fin(fichier);
}

void DBaseEcrireFichier(TFichierDBase& fichier, const TEtapeDBase& debut, const TRappelDBase& article,
                        const TEtapeDBase& fin)
{
    const std::string erreur = TraduireCleFormat("DBaseErreurCreation_S", {fichier.NomFichier});
    try {
        DBaseCreerFichier(fichier);
        DBaseEcrireArticles(fichier, debut, article, fin);
    } catch (const Exception& e) {
        fichier.Flux.reset();
        throw EDBError(erreur + "\n" + e.Message);
    } catch (...) {
        fichier.Flux.reset();
        throw;
    }
    const auto& octets = static_cast<TMemoryStream&>(*fichier.Flux).Octets();
    OptionsEcriture options;
    options.Sauvegarde = fichier.NomFichier;
    options.Sauvegarde.replace_extension(".BAK");
    const ResultatEcriture ecrit = EcrireFichierSur(
        fichier.NomFichier, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), options);
    fichier.Flux.reset();
    if (!ecrit)
        throw EDBError(erreur + "\n" + TexteEchecEcriture(ecrit, fichier.NomFichier));
}

void DBaseEcrireChaine(TFichierDBase& fichier, const std::string& nom, const std::string& texte)
{
    if (ChampAEcrire(fichier, nom, 'C', "DBaseErreurConversionEnChaine") == nullptr)
        return;
    std::string valeur = texte;
    DBaseValeur(fichier, nom, true, valeur);
}

void DBaseEcrireNombre(TFichierDBase& fichier, const std::string& nom, double nombre)
{
    const TChampDBase* champ = ChampAEcrire(fichier, nom, 'N', "DBaseErreurConversionEnNombre");
    if (champ == nullptr)
        return;
    bool horsLimite = false;
    std::string texte = TexteNombre(nombre, champ->Longueur(), champ->Decimales(), horsLimite);
    if (horsLimite)
        TTraceurParDefaut::Traceur().EcrireLigne("DBase : " + fichier.NomFichier + " : " + FloatToStr(nombre) +
                                                " ne tient pas dans le champ " + nom + ", écrit en *");
    DBaseValeur(fichier, nom, true, texte);
}

void DBaseEcrireDate(TFichierDBase& fichier, const std::string& nom, double date)
{
    if (ChampAEcrire(fichier, nom, 'D', "DBaseErreurConversionEnDate") == nullptr)
        return;
    std::string texte;
    if (date > 0) {
        uint16_t annee = 0, mois = 0, jour = 0;
        DecodeDate(date, annee, mois, jour);
        texte = Format("%.4d%.2d%.2d", {int32_t(annee), int32_t(mois), int32_t(jour)});
    }
    DBaseValeur(fichier, nom, true, texte);
}

#include "framework/files/SauvegardeurTLV.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "framework/base/ChaineUnicode.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/base/Serialisation.h"
#include "framework/base/Streams.h"
#include "framework/base/TextesFlux.h"
#include "framework/base/Dictionnaire.h"

namespace {

constexpr std::array<char, 6> Magie{'T', 'L', 'V', 't', 'l', 'v'};
// The smallest entry: name length, a one-byte name, the type byte and a size of 0.
constexpr size_t TailleMinimaleEntree = 4 + 1 + 1 + 4;
// Every level of nested sets costs a level of the reader's stack: a crafted block may not exhaust it.
constexpr int ImbricationMaximaleTLV = 64;

void EcrireTaille(octets::ByteWriter& w, size_t taille)
{
    w.I32(static_cast<int32_t>(taille));
}

void EcrireBloc(const TProprietes& proprietes, octets::ByteWriter& w)
{
    w.Bytes(Magie.data(), Magie.size());
    w.I32(proprietes.Nombre());
    for (int32_t i = 0; i < proprietes.Nombre(); ++i) {
        const auto [nomUtf8, valeur] = proprietes.Element(i);
        if (nomUtf8.empty())
            throw EExceptionSauvegardeurTLV("EcrireTLV : écriture d'une propriété de nom vide");
        const std::string nom = Utf8VersWindows1252(nomUtf8);
        EcrireTaille(w, nom.size());
        w.Bytes(nom.data(), nom.size());
        w.U8(valeur.Genre);
        switch (valeur.Genre) {
        case tvInteger:
            EcrireTaille(w, 4);
            w.I32(valeur.Entier);
            break;
        case tvCardinal:
            EcrireTaille(w, 4);
            w.U32(valeur.Cardinal);
            break;
        case tvInt64:
            EcrireTaille(w, 8);
            w.U32(static_cast<uint32_t>(static_cast<uint64_t>(valeur.Int64)));
            w.U32(static_cast<uint32_t>(static_cast<uint64_t>(valeur.Int64) >> 32));
            break;
        case tvExtended: {
            const std::array<uint8_t, 10> reel = DoubleVersExtended(valeur.Extended);
            EcrireTaille(w, reel.size());
            w.Bytes(reel.data(), reel.size());
            break;
        }
        case tvString: {
            const std::string texte = Utf8VersWindows1252(valeur.Chaine.substr(0, valeur.Chaine.find('\0')));
            EcrireTaille(w, texte.size());
            w.Bytes(texte.data(), texte.size());
            break;
        }
        case tvBoolean:
            EcrireTaille(w, 1);
            w.Bool(valeur.Booleen);
            break;
        case tvProprietes:
            if (valeur.Proprietes != nullptr) {
                EcrireBloc(*valeur.Proprietes, w);
            } else {
                w.Bytes(Magie.data(), Magie.size());
                w.I32(0);
            }
            break;
        case tvSet:
            EcrireTaille(w, valeur.Ensemble.size());
            w.Bytes(valeur.Ensemble.data(), valeur.Ensemble.size());
            break;
        case tvBlob: {
            const size_t taille = valeur.Bloc != nullptr && valeur.TailleBloc > 0 ? size_t(valeur.TailleBloc) : 0;
            EcrireTaille(w, taille);
            w.Bytes(valeur.Bloc, taille);
            break;
        }
        default:
            throw EExceptionSauvegardeurTLV(Format("Tag de type %d inconnu dans EcrireTLV", {int(valeur.Genre)}));
        }
    }
}

std::string Hexadecimal(std::span<const uint8_t> octets)
{
    static const char Chiffres[] = "0123456789ABCDEF";
    std::string texte;
    for (uint8_t o : octets) {
        texte += Chiffres[o >> 4];
        texte += Chiffres[o & 15];
    }
    return texte;
}

// Reads one block from bytes that are all there: every count and size is weighed against what remains before
// anything is read or allocated.
class LecteurTLV {
public:
    LecteurTLV(std::span<const uint8_t> octets, std::string_view origine) : R(octets), Origine(origine) {}

    void LireBloc(TProprietes& proprietes, const std::string& chemin, int profondeur)
    {
        if (profondeur > ImbricationMaximaleTLV)
            Refuser(TexteImbricationTropProfonde(), chemin);
        std::array<uint8_t, 6> entete{};
        if (!R.Bytes(entete.data(), entete.size()))
            Refuser(TexteErreurLectureFlux(), chemin);
        if (std::memcmp(entete.data(), Magie.data(), Magie.size()) != 0)
            Refuser(Format("Header \"%s\" non respecté, trouvé $%s", {"TLVtlv", Hexadecimal(entete)}), chemin);
        int32_t nombre = 0;
        if (!R.I32(nombre))
            Refuser(TexteErreurLectureFlux(), chemin);
        if (nombre < 0 || size_t(nombre) > R.Remaining() / TailleMinimaleEntree)
            Refuser(Format("Corruption : header indique %d propriétés", {nombre}), chemin);
        for (int32_t i = 0; i < nombre; ++i)
            LireEntree(proprietes, chemin, i, profondeur);
    }

    int32_t Sautes = 0;
    size_t Lus() const { return R.Position(); }

private:
    void LireEntree(TProprietes& proprietes, const std::string& chemin, int32_t numero, int profondeur)
    {
        int32_t longueur = 0;
        if (!R.I32(longueur))
            RefuserEntree(TexteErreurLectureFlux(), chemin, numero);
        if (longueur <= 0)
            RefuserEntree("Corruption : nom de propriété vide", chemin, numero);
        if (size_t(longueur) > R.Remaining())
            RefuserEntree(TexteErreurLectureFlux(), chemin, numero);
        std::string nom(size_t(longueur), '\0');
        R.Bytes(nom.data(), nom.size());
        nom = Windows1252VersUtf8(nom);
        const std::string entree = chemin.empty() ? nom : chemin + "." + nom;

        uint8_t genre = 0;
        if (!R.U8(genre))
            Refuser(TexteErreurLectureFlux(), entree);
        std::unique_ptr<TProprietes::TValeurProp> valeur;
        if (genre == tvProprietes) {
            auto ensemble = std::make_unique<TProprietes>();
            LireBloc(*ensemble, entree, profondeur + 1);
            valeur = std::make_unique<TProprietes::TValeurProp>(ValeurProprietes(ensemble.release()));
        } else {
            int32_t taille = 0;
            if (!R.I32(taille))
                Refuser(TexteErreurLectureFlux(), entree);
            if (taille < 0)
                Refuser("Corruption : taille de propriété vide", entree);
            if (size_t(taille) > R.Remaining())
                Refuser(TexteErreurLectureFlux(), entree);
            const std::span<const uint8_t> charge = R.Peek(size_t(taille));
            R.Skip(charge.size());
            valeur = Valeur(genre, charge);
        }
        if (!valeur)
            return;
        try {
            proprietes.Inserer(nom, std::move(valeur), false);
        } catch (const Exception& e) {
            // A name twice at one level, or a path into a set that is not there.
            Refuser(e.Message, entree);
        }
    }

    // The value of a fixed-size type whose size is right, of a text or a block; none for a wrong size (left
    // without trace) or an unknown type (counted).
    std::unique_ptr<TProprietes::TValeurProp> Valeur(uint8_t genre, std::span<const uint8_t> charge)
    {
        using TValeurProp = TProprietes::TValeurProp;
        const uint8_t* p = charge.data();
        switch (genre) {
        case tvInteger:
            if (charge.size() != 4)
                return nullptr;
            return std::make_unique<TValeurProp>(ValeurEntier(int32_t(octets::GetU32(p))));
        case tvCardinal:
            if (charge.size() != 4)
                return nullptr;
            return std::make_unique<TValeurProp>(ValeurCardinal(octets::GetU32(p)));
        case tvInt64:
            if (charge.size() != 8)
                return nullptr;
            return std::make_unique<TValeurProp>(
                ValeurInt64(int64_t(uint64_t(octets::GetU32(p)) | uint64_t(octets::GetU32(p + 4)) << 32)));
        case tvExtended: {
            if (charge.size() != 10)
                return nullptr;
            std::array<uint8_t, 10> reel{};
            std::memcpy(reel.data(), p, reel.size());
            return std::make_unique<TValeurProp>(ValeurExtended(ExtendedVersDouble(reel)));
        }
        case tvString:
            return std::make_unique<TValeurProp>(
                ValeurChaine(Windows1252VersUtf8(std::string(reinterpret_cast<const char*>(p), charge.size()))));
        case tvBoolean:
            if (charge.size() != 1)
                return nullptr;
            return std::make_unique<TValeurProp>(ValeurBooleen(p[0] != 0));
        case tvSet:
            if (charge.size() != 32)
                return nullptr;
            return TValeurProp::CreerEnsemble(p, 32);
        case tvBlob:
            return TValeurProp::CreerBloc(p, int32_t(charge.size()));
        default:
            ++Sautes;
            return nullptr;
        }
    }

    [[noreturn]] void RefuserEntree(const std::string& message, const std::string& chemin, int32_t numero)
    {
        std::string lieu = TraduireCleFormat("SauvegardeurTLVEntreeNumero_D", {numero + 1});
        if (!chemin.empty())
            lieu += " " + TraduireCleFormat("SauvegardeurTLVDeLEnsemble_S", {chemin});
        Lever(message, lieu);
    }

    [[noreturn]] void Refuser(const std::string& message, const std::string& entree)
    {
        Lever(message, entree.empty() ? std::string() : TraduireCleFormat("SauvegardeurTLVPropriete_S", {entree}));
    }

    [[noreturn]] void Lever(const std::string& message, const std::string& lieu)
    {
        std::string detail;
        if (!Origine.empty())
            detail = TraduireCleFormat("SauvegardeurTLVFichier_S", {Origine});
        if (!lieu.empty())
            detail += (detail.empty() ? "" : ", ") + lieu;
        throw EExceptionSauvegardeurTLV(detail.empty() ? message : message + " (" + detail + ")");
    }

    octets::ByteReader R;
    std::string_view Origine;
};

} // namespace

void TSauvegardeurTLV::EcrireTLV(const TProprietes* proprietes, TStream& flux)
{
    if (proprietes == nullptr)
        return;
    // The whole block is made first: a value that cannot be written leaves the stream untouched.
    std::vector<uint8_t> octets;
    octets::ByteWriter w(octets);
    EcrireBloc(*proprietes, w);
    if (octets.size() > size_t(std::numeric_limits<int32_t>::max()))
        throw EWriteError(TexteErreurEcritureFlux());
    flux.WriteBuffer(octets.data(), int32_t(octets.size()));
}

int32_t TSauvegardeurTLV::LireTLV(TProprietes& proprietes, TStream& flux, std::string_view origine)
{
    std::string nomFichier(origine);
    if (nomFichier.empty())
        if (const auto* fichier = dynamic_cast<const TFileStream*>(&flux))
            nomFichier = fichier->NomFichier();
    const int64_t debut = flux.Position();
    const int64_t restant = std::min<int64_t>(flux.Restant(), std::numeric_limits<int32_t>::max());
    std::vector<uint8_t> octets(size_t(std::max<int64_t>(restant, 0)));
    flux.ReadBuffer(octets.data(), int32_t(octets.size()));

    LecteurTLV lecteur(octets, nomFichier);
    TProprietes lu;
    try {
        lecteur.LireBloc(lu, {}, 0);
    } catch (...) {
        flux.SetPosition(debut);
        throw;
    }
    flux.SetPosition(debut + int64_t(lecteur.Lus()));
    proprietes.Echanger(lu);
    return lecteur.Sautes;
}

/*
 * Keeps the table of calculation results sorted by two chosen criteria, and converts it to and
 * from a binary file made of a magic number, a header, the base path, the criteria ranges and
 * fixed-size records. Reading goes from the bounded file load to the byte parser, which fills the
 * table row by row through the sorted insertion. Writing builds the whole byte string in memory
 * before handing it to the file writer. The table and the current file live together in one object
 * inside the placement context, created on first access. Row numbers identify rows in memory but
 * are not stored in the file.
 */
#include "placement/results/FichierResultats.h"

#include "framework/base/AfficherMessage.h"
#include "framework/base/Octets.h"
#include "framework/files/Disque.h"
#include "framework/base/Dictionnaire.h"
#include "platform/EcritureSure.h"
#include "placement/solver/ContextePlacement.h"
#include "platform/LectureBornee.h"
#include "settings/InfosBase.h"

#include <any>

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

// Every box of the results file tells a failure to read or write it.
void SignalerEchecFichierResultats(const std::string& texte)
{
    AfficherMessage(true, texte, "", true, 0, BoutonsMessage::OK, GenreMessage::Alerte);
}

// Saturates instead of wrapping: 70000 becomes 65535, where a bare cast would give 4464, and a
// negative value becomes 0.
uint16_t Mot(int32_t v)
{
    return uint16_t(std::clamp(v, 0, 0xFFFF));
}

} // namespace

// The position in this array is the criterion number that NumeroCritereResultat returns, so its
// order must stay in step with the table in IndexCritereResultat.
const std::array<std::string_view, NombreCriteresResultat>& NomsCriteresResultat()
{
    static constexpr std::array<std::string_view, NombreCriteresResultat> noms = {
        "IndiceEchecs",      "IndiceEchecSimple", "IndiceEchecComplexe", "IndiceTrousP",
        "IndiceTrousDemih",  "IndiceTrous1h",     "IndiceTrousPlus1h",   "IndiceIsolesP",
        "IndiceDemiJournee", "IndiceTrousC",      "IndiceIsolesC",
    };
    return noms;
}

int32_t NumeroCritereResultat(std::string_view nom)
{
    nom = nom.substr(0, 30);
    const auto& noms = NomsCriteresResultat();
    for (size_t i = 0; i < noms.size(); ++i)
        if (noms[i] == nom)
            return int32_t(i);
    return -1;
}

// Criteria are not numbered in the order the values are stored, hence the table: criterion 4 reads
// value 8, criterion 7 reads value 5. A number out of range falls back to value 0.
size_t IndexCritereResultat(int32_t critere)
{
    static constexpr size_t index[NombreCriteresResultat] = {0, 1, 2, 3, 8, 9, 10, 5, 7, 4, 6};
    return critere >= 0 && critere < NombreCriteresResultat ? index[critere] : 0;
}

// Sort key for ascending order. A negative criterion gives every row the same key 0, leaving the
// order to the other key and then the row number.
int64_t ValeurCritereResultat(const TValeursResultat& v, int32_t critere)
{
    if (critere < 0)
        return 0;
    // The subtraction reverses the order so that the highest count comes first: 3 gives
    // 2147483644, which sorts before the 2147483645 of 2. It is done in 64 bits so a negative
    // count cannot overflow.
    if (critere == CritereResultat::DemiJournee)
        return int64_t(INT32_MAX) - DemiJourneesAffichees(v);
    return v[IndexCritereResultat(critere)];
}

TDimensionsResultats DimensionsResultatsBase()
{
    const TypeInfosBase& infos = InfosBase();
    return {Mot(infos.NombrePlacesParJour), Mot(infos.NombreJours), Mot(infos.NombreHeuresParJour)};
}

// The fields are placed at fixed offsets in a zeroed block, so the bytes not set here are written
// as 0. LireOctetsResultats takes the parts back in the same order; a change of layout has to be
// made in both.
std::string OctetsEnteteResultats(const TDimensionsResultats& dimensions, uint32_t nombre, uint16_t origine,
                                  std::string_view cheminBase, const TPlagesCriteres& plages)
{
    std::vector<uint8_t> octets;
    octets.reserve(resultats::DebutEnregistrements);
    octets::ByteWriter w(octets);
    w.U32(resultats::Magie);
    uint8_t entete[resultats::TailleEntete] = {};
    octets::PutU16(entete + 0, resultats::Version);
    octets::PutU16(entete + 4, 5);
    octets::PutU16(entete + 6, dimensions.PlacesParJour);
    octets::PutU16(entete + 8, dimensions.Jours);
    octets::PutU16(entete + 10, dimensions.PasHorairesParJour);
    octets::PutU32(entete + 12, std::min<uint32_t>(nombre, resultats::NombreMaximal));
    octets::PutU16(entete + 62, origine);
    w.Bytes(entete, sizeof entete);
    w.ShortString(octets::Utf8Prefix(cheminBase, 255), 255);
    for (int32_t v : plages)
        w.I32(v);
    return std::string(octets.begin(), octets.end());
}

void AjouterOctetsResultat(std::string& octets, const TValeursResultat& valeurs)
{
    for (int32_t v : valeurs) {
        uint8_t b[4];
        // The unsigned conversion keeps the bit pattern, so a negative value such as -1 survives
        // the round trip.
        octets::PutU32(b, uint32_t(v));
        octets.append(reinterpret_cast<const char*>(b), 4);
    }
}

// ---- the table ----

void TTableResultats::Vider()
{
    // The sort criteria in Etat are kept, so rows added afterwards are ordered as before.
    // Numbering restarts at 1: a row number held from before the call may then name another row.
    FLignes.clear();
    FDernierNumero = 0;
    CheminBase.clear();
    Plages = {};
    Etat.FichierLu = false;
}

void TTableResultats::Trier()
{
    std::sort(FLignes.begin(), FLignes.end(), [](const TResultatCalcul& a, const TResultatCalcul& b) {
        if (a.Cle1 != b.Cle1)
            return a.Cle1 < b.Cle1;
        if (a.Cle2 != b.Cle2)
            return a.Cle2 < b.Cle2;
        // Row numbers are unique, which makes this a total order: rows with equal keys keep a
        // fixed sequence even though std::sort is not stable.
        return a.Numero < b.Numero;
    });
}

// Relies on the rows being already sorted by the criteria in Etat, and keeps them so without a
// full sort.
uint32_t TTableResultats::Ajouter(const TValeursResultat& valeurs)
{
    TResultatCalcul r;
    r.Valeurs = valeurs;
    const TEtatResultatsCalcul& etat = Etat;
    r.Cle1 = ValeurCritereResultat(valeurs, etat.PremiereCle);
    r.Cle2 = ValeurCritereResultat(valeurs, etat.SecondeCle);
    r.Numero = ++FDernierNumero;
    // The upper bound puts the new row after those with equal keys. As its number is the highest
    // given so far, this is the place Trier would give it.
    const auto place = std::upper_bound(FLignes.begin(), FLignes.end(), r, [](const auto& a, const auto& b) {
        return a.Cle1 != b.Cle1 ? a.Cle1 < b.Cle1 : a.Cle2 < b.Cle2;
    });
    FLignes.insert(place, r);
    return r.Numero;
}

// The rows are ordered by key, not by number, so the search is linear. An absent number gives the
// row count, which callers must test before using the rank.
size_t TTableResultats::RangDe(uint32_t numero) const
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].Numero == numero)
            return i;
    return FLignes.size();
}

void TTableResultats::Supprimer(const std::vector<uint32_t>& numeros)
{
    const std::unordered_set<uint32_t> partants(numeros.begin(), numeros.end());
    // The remaining rows keep their relative order, so no new sort is needed. Numbers that match
    // no row are ignored, and the numbers removed are not given out again until the table is
    // emptied.
    std::erase_if(FLignes, [&](const TResultatCalcul& r) { return partants.contains(r.Numero); });
}

// Bit 2 recomputes the first key and bit 4 the second; with neither, nothing changes. Both
// criteria are stored in either case, so a caller must set the bit of each criterion it changes,
// or the stored keys would no longer match Etat.
void TTableResultats::Retrier(uint32_t drapeaux, int32_t critere1, int32_t critere2)
{
    if ((drapeaux & 6) == 0)
        return;
    TEtatResultatsCalcul& etat = Etat;
    etat.PremiereCle = critere1;
    etat.SecondeCle = critere2;
    for (TResultatCalcul& r : FLignes) {
        if (drapeaux & 2)
            r.Cle1 = ValeurCritereResultat(r.Valeurs, critere1);
        if (drapeaux & 4)
            r.Cle2 = ValeurCritereResultat(r.Valeurs, critere2);
    }
    Trier();
}

TResultatsCalcul& ResultatsCalcul(TContextePlacement& contexte)
{
    std::any& resultats = contexte.Fenetres.ResultatsCalcul;
    // The pointer form of any_cast gives null when the slot is empty or holds another type; the
    // object is then created in place.
    if (auto* r = std::any_cast<TResultatsCalcul>(&resultats)) [[likely]]
        return *r;
    return resultats.emplace<TResultatsCalcul>();
}

TTableResultats& TableResultats(TContextePlacement& contexte) { return ResultatsCalcul(contexte).Table; }

const TTableResultats& TableResultats(const TContextePlacement& contexte)
{
    // A const context cannot have its slot filled, so readers get one shared empty table until the
    // results exist.
    static const TTableResultats aucune;
    const auto* r = std::any_cast<TResultatsCalcul>(&contexte.Fenetres.ResultatsCalcul);
    return r != nullptr ? r->Table : aucune;
}

TFichierResultatsCourant& FichierResultatsCourant(TContextePlacement& contexte) { return ResultatsCalcul(contexte).Fichier; }

// ---- reading ----

LectureResultats LireOctetsResultats(std::string_view octets, TTableResultats& table)
{
    table.Vider();
    octets::ByteReader r({reinterpret_cast<const uint8_t*>(octets.data()), octets.size()});
    uint32_t magie = 0;
    if (!r.U32(magie) || magie != resultats::Magie)
        return LectureResultats::MauvaiseVersion;
    uint8_t entete[resultats::TailleEntete];
    std::string chemin;
    if (!r.Bytes(entete, sizeof entete) || !r.ShortString(chemin, 255))
        return LectureResultats::Tronquee;
    // Only a lower limit is checked: higher version numbers are accepted and read with this same
    // layout.
    if (octets::GetU16(entete) < resultats::VersionMinimale)
        return LectureResultats::MauvaiseVersion;
    // The count is a word: the multi-calculation's 32-bit count has a null high half.
    const size_t nombre = octets::GetU16(entete + 12);
    TPlagesCriteres plages{};
    for (int32_t& v : plages)
        if (!r.I32(v))
            return LectureResultats::Tronquee;
    // Dividing the remaining bytes avoids trusting the announced count: 10 records announced with
    // room for 9 and a half gives 9, hence a refusal before any row is added. It also lets the
    // record loop ignore the results of its reads. Bytes after the last record are tolerated.
    if (r.Remaining() / resultats::TailleEnregistrement < nombre)
        return LectureResultats::Tronquee;
    table.CheminBase = chemin;
    table.Plages = plages;
    for (size_t i = 0; i < nombre; ++i) {
        TValeursResultat v{};
        for (int32_t& x : v)
            r.I32(x);
        // Only the leading counts must not be negative; the values after them are taken as they
        // are.
        if (std::any_of(v.begin(), v.begin() + NombreComptesResultat, [](int32_t x) { return x < 0; })) {
            table.Vider();
            return LectureResultats::HorsBornes;
        }
        // Rows are numbered from 1 in file order, then inserted according to the current sort
        // criteria.
        table.Ajouter(v);
    }
    table.Etat.FichierLu = true;
    return LectureResultats::Lue;
}

LectureResultats LireFichierResultats(TContextePlacement& contexte, const fs::path& fichier)
{
    TTableResultats& table = TableResultats(contexte);
    // Nothing larger than the biggest file the program writes.
    constexpr uintmax_t borne = resultats::DebutEnregistrements +
                                uintmax_t(resultats::NombreMaximal) * resultats::TailleEnregistrement;
    const std::optional<std::string> octets = LireFichierBorne(fichier, borne);
    // A load that yields no content becomes Illisible without the parser being run.
    const LectureResultats lecture =
        octets ? LireOctetsResultats(*octets, table) : LectureResultats::Illisible;
    const std::string ouverture = TraduireCle("WinResulOuvertureDuFichier") + " " + fichier.filename().string() +
                                  " " + TraduireCle("WinResulImpossible");
    if (lecture == LectureResultats::Illisible || lecture == LectureResultats::Tronquee)
        SignalerEchecFichierResultats(ouverture);
    if (lecture == LectureResultats::HorsBornes) {
        SignalerEchecFichierResultats(ouverture + "\r\n" + TraduireCle("WinResulCompteNegatif"));
        // Returning here keeps the wrong-version message below from following this one, since
        // FichierLu is false in this case too.
        return lecture;
    }
    if (!table.Etat.FichierLu) {
        table.Vider();
        SignalerEchecFichierResultats(TraduireCle("WinResultMauvaiseVersionLectureImpossible"));
    }
    return lecture;
}

bool OuvrirFichierResultats(TContextePlacement& contexte, const fs::path& fichier)
{
    TResultatsCalcul& resultats = ResultatsCalcul(contexte);
    // The current file is set before the read and reset to none if the read fails.
    resultats.Fichier = {fichier, true, false};
    if (LireFichierResultats(contexte, fichier) != LectureResultats::Lue) {
        resultats.Fichier = {};
        return false;
    }
    TTableResultats& table = resultats.Table;
    table.Retrier(2 | 4, table.Etat.PremiereCle, table.Etat.SecondeCle);
    return true;
}

// ---- writing ----

fs::path CheminAncienResultats(const fs::path& fichier)
{
    fs::path ancien = fichier;
    // Files that differ only by extension share the same backup: both a.x and a.y give a.OLD.
    ancien.replace_extension(".OLD");
    return ancien;
}

// Records are written in the order of the pointers given, which must stay valid until the return.
// A failure is already shown to the user here, so callers only pass on the result.
bool EcrireResultats(const TTableResultats& table, const fs::path& fichier, const std::vector<const TResultatCalcul*>& lignes)
{
    std::string octets = OctetsEnteteResultats(DimensionsResultatsBase(), uint32_t(lignes.size()),
                                               resultats::OrigineFenetre, table.CheminBase, table.Plages);
    for (const TResultatCalcul* r : lignes)
        AjouterOctetsResultat(octets, r->Valeurs);
    OptionsEcriture options;
    options.Sauvegarde = CheminAncienResultats(fichier);
    const ResultatEcriture ecrit = EcrireFichierSur(fichier, octets, options);
    if (!ecrit)
        SignalerEchecFichierResultats(TraduireCle("WinResulEcritureDeLaBase") + " " + TraduireCle("WinResulImpossible") + "\r\n" +
                 TexteEchecEcriture(ecrit, fichier.string()));
    return static_cast<bool>(ecrit);
}

bool EcrireFichierResultats(TContextePlacement& contexte)
{
    TResultatsCalcul& resultats = ResultatsCalcul(contexte);
    TFichierResultatsCourant& courant = resultats.Fichier;
    std::vector<const TResultatCalcul*> lignes;
    for (const TResultatCalcul& r : resultats.Table.Lignes())
        lignes.push_back(&r);
    if (!EcrireResultats(resultats.Table, courant.Chemin, lignes))
        return false;
    // Reached only after a successful write, so a failed one leaves the modified mark as it was.
    courant.Modifie = false;
    return true;
}

// The selection goes to the current file's path, in the order of the numbers given, and unknown
// numbers are skipped. The modified mark is left alone, as the table may hold rows the file does
// not.
bool EcrireSelectionResultats(TContextePlacement& contexte, const std::vector<uint32_t>& numeros)
{
    const TResultatsCalcul& resultats = ResultatsCalcul(contexte);
    const TTableResultats& table = resultats.Table;
    std::vector<const TResultatCalcul*> lignes;
    for (uint32_t numero : numeros) {
        const size_t rang = table.RangDe(numero);
        if (rang < table.Nombre())
            lignes.push_back(&table.Ligne(rang));
    }
    return EcrireResultats(table, resultats.Fichier.Chemin, lignes);
}

// An empty return means the name is accepted; otherwise it is the message to show.
std::string RefusNomResultats(std::string_view nom)
{
    const bool interdit = std::any_of(nom.begin(), nom.end(), [](char c) {
        // The unsigned cast matters where char is signed: the bytes of accented UTF-8 letters
        // would otherwise be negative and be refused as control characters.
        return std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos || (unsigned char)c < 0x20;
    });
    if (interdit || nom == "." || nom == "..")
        return TraduireCle("FicMCalcPasCeCaractere") + "\r\n\\ / : * ? \" < > |";
    return {};
}

void InitialiserFichierResultats(TContextePlacement& contexte)
{
    InitialiserResultatsCalcul();
    // The sort of the results window at its start, an empty table and no current file.
    ResultatsCalcul(contexte) = {};
}

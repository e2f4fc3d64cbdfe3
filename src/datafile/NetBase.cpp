/*
 * Turns the tables of a base into one file image and back, and holds the open bases by slot. The
 * image runs prefix, header, extra block, directory, then one segment of records per table;
 * Parcourir checks and reads what ConstruireImage lays out. Tables must be declared before a load
 * or a save, since entries of the file are matched to them by name. Around this stand the
 * in-memory snapshot (DupliquerTables, RestaurerTables, LibererCopies) on which a trial and the
 * saving of a copy rest, and the hooks through which other units take part, wired once per base by
 * CreerBaseCourante.
 */
#include "datafile/NetBase.h"
#include "framework/base/Crochets.h"
#include "framework/codes/DataChange.h"
#include "framework/base/Octets.h"
#include "platform/TexteAscii.h"

#include "framework/base/AfficherMessage.h"
#include "datafile/BaseCourante.h"
#include "datafile/EtatBase.h"
#include "datafile/FichiersBase.h"
#include "datafile/Xi.h"
#include "datafile/Utilisateur.h"
#include "framework/files/Disque.h"
#include "platform/EcritureSure.h"
#include "platform/GrandesZones.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

// The header belongs to the current slot, not to a TNetBase: changing the current base changes
// what this returns.
TypeVersion& EnteteBaseCourante()
{
    return EtatBaseCourante().Entete;
}

// The kernel keeps one state per slot.
static_assert(NombreEtatsBase == NombreBasesOuvertes);

namespace {

using octets::GetU16;
using octets::GetU32;
using octets::PutU16;
using octets::PutU32;

// Every read of a base file goes through this: a range outside the bytes is refused.
class LecteurBase {
public:
    explicit LecteurBase(std::span<const uint8_t> octets) : FOctets(octets) {}
    const uint8_t* Zone(uint64_t position, uint64_t taille) const
    {
        // Subtracting instead of adding keeps the test free of overflow. With 100 bytes, position
        // 90 and size 20, 20 exceeds the 10 left and the answer is nullptr; position 100 with size
        // 0 is accepted.
        if (position > FOctets.size() || taille > FOctets.size() - position)
            return nullptr;
        return FOctets.data() + position;
    }
    uint64_t Taille() const { return FOctets.size(); }

private:
    std::span<const uint8_t> FOctets;
};

void EcrirePrefixe(uint8_t* p, const TypePrefixeBase& prefixe)
{
    // Bytes 2 and 3, between the 16-bit mark and the first 32-bit size, are covered by no field
    // below and stay zero.
    std::memset(p, 0, TaillePrefixeBase);
    PutU16(p, prefixe.Magique);
    PutU32(p + 4, prefixe.TailleEntete);
    PutU32(p + 8, prefixe.TailleBlocSupplementaire);
    PutU32(p + 12, prefixe.TailleEntree);
    PutU32(p + 16, prefixe.TailleEnteteSegment);
}

// Whole file in memory; files beyond 32-bit positions cannot be a base.
bool LireFichier(const std::string& nom, GrandVecteur<uint8_t>& octets)
{
    std::ifstream f(nom, std::ios::binary);
    if (!f)
        return false;
    f.seekg(0, std::ios::end);
    std::streamoff taille = f.tellg();
    // tellg answers -1 when the stream has failed, so the sign is tested before the cast to
    // unsigned.
    if (taille < 0 || static_cast<uint64_t>(taille) > 0xFFFFFFFFull)
        return false;
    f.seekg(0);
    octets.resize(static_cast<size_t>(taille));
    // An empty file is a successful read of zero bytes; Parcourir then refuses it for its missing
    // prefix.
    if (taille > 0)
        f.read(reinterpret_cast<char*>(octets.data()), taille);
    return static_cast<bool>(f);
}

void SignalerEchecEnregistrement(const std::string& texte)
{
    AfficherMessage(true, texte, TraduireCle("NetBaseEnregistrementFailed"), true, 0,
                    BoutonsMessage::OK, GenreMessage::Alerte);
}

std::string AvecExtension(const std::string& nom, std::string_view extension)
{
    // Whatever extension the name has is kept: with ".vok", "3A" becomes "3A.vok" but "3A.old"
    // stays as it is.
    fs::path p(nom);
    if (p.has_extension())
        return nom;
    return nom + std::string(extension);
}

} // namespace

uint32_t CapaciteSegment(uint32_t n)
{
    // The step grows with the table, and the result exceeds n + 1, which leaves at least two free
    // slots. n = 0 gives (1/5 + 1) * 5 = 5, n = 3 gives 5, n = 4 gives 10, n = 25 gives (26/10 +
    // 1) * 10 = 30.
    uint32_t d = n < 25 ? 5 : n < 70 ? 10 : n < 500 ? 20 : n < 1000 ? 50 : 100;
    return ((n + 1) / d + 1) * d;
}

// Raised while an image is being built; Charger and Enregistrer catch it and show its text, so it
// does not leave them.
TExceptionWriteStream::TExceptionWriteStream(int32_t code)
    : Exception(TexteErreurSysteme(code)), CodeErreur(code)
{
}

// ---- TNetXi ----

TNetXi::TNetXi(TNetBase* base) : Base(base)
{
    InitialiserListeCardinaux(PositionsLibres);
}

TNetXi::~TNetXi()
{
    LibererListeCardinaux(PositionsLibres);
}

uint8_t* TNetXi::TamponES()
{
    if (Tampon != nullptr)
        return static_cast<uint8_t*>(Tampon);
    // The internal buffer is cleared at each call and may move when the record size has changed:
    // take the pointer once per table and do not keep it across another call.
    FTamponInterne.assign(TailleArticle, 0);
    return FTamponInterne.data();
}

// ---- TNetBase ----

TNetBase::TNetBase(std::string_view extension) : Extension(MinusculesAscii(extension)) {}

TNetBase::~TNetBase()
{
    // Frees the copies of a snapshot still held. The live tables are reached through handles kept
    // outside the object, and their destruction is the business of DetruireTables.
    for (auto& t : FTables) {
        XiDetruireTable(t->Copie);
        t->Copie = nullptr;
    }
}

TNetXi* TNetBase::DeclarerTable(void* tampon, std::function<void*()> lireHandle,
                                std::function<void(void*)> fixerHandle, uint32_t tailleArticle,
                                std::string_view nom)
{
    // The name is cut here to what a directory entry can hold, and the search below uses the cut
    // name. An empty name takes the next rank: with two tables declared, the third is named "3".
    std::string n(nom.substr(0, LongueurMaxNomTable));
    if (n.empty())
        n = std::to_string(NombreTables() + 1);
    TNetXi* t = ChercherTable(n);
    // A table declared again keeps its object and its rank in FTables, so pointers to it stay
    // valid. Hooks not cleared here last from the earlier declaration until the caller sets them
    // again.
    if (t != nullptr) {
        ReinitialiserListeCardinaux(t->PositionsLibres);
        InitialiserListeCardinaux(t->PositionsLibres);
        t->Repertoire = 0;
        t->SurLocaliser = nullptr;
        t->SurLireArticle = nullptr;
        t->SurEcrireArticle = nullptr;
        t->SurOmettreArticle = nullptr;
        // Set only for the bases of some versions: a declaration for another base must not keep them.
        t->SurAvantLecture = nullptr;
        t->SurApresLectureArticle = nullptr;
    } else {
        FTables.push_back(std::make_unique<TNetXi>(this));
        t = FTables.back().get();
    }
    t->Tampon = tampon;
    t->LireHandle = std::move(lireHandle);
    t->FixerHandle = std::move(fixerHandle);
    // The declared size is the one Parcourir demands of the file and ConstruireImage writes into
    // the entry.
    t->TailleDeclaree = tailleArticle;
    t->TailleArticle = tailleArticle;
    t->Nom = n;
    return t;
}

TNetXi* TNetBase::ChercherTable(std::string_view nom) const
{
    // Case is ignored, as the names come from files as well as from declarations; nullptr when no
    // table has the name.
    for (const auto& t : FTables)
        if (EgauxSansCasseAscii(t->Nom, nom))
            return t.get();
    return nullptr;
}

TNetXi* TNetBase::Table(int32_t i) const
{
    // Ranks count from 1, as in the directory: 0 and NombreTables() + 1 both give nullptr.
    if (i < 1 || i > NombreTables())
        return nullptr;
    return FTables[size_t(i - 1)].get();
}

std::vector<uint8_t> TNetBase::ConstruireImage(bool avecSegments)
{
    // Builds the whole file in memory. Without segments it stops after the directory, which is
    // what Charger writes for a base that does not exist yet.
    std::vector<uint8_t> image(TaillePrefixeBase + TailleEnteteBase, 0);
    // This pointer holds only until the extra block is inserted, since growing the vector may move
    // its bytes. Further down, places are kept as offsets and turned into pointers again after
    // each growth.
    uint8_t* entete = image.data() + TaillePrefixeBase;
    if (SurEntete)
        SurEntete(entete);
    // Put after the hook has filled the header, so that the hook cannot overwrite the number of
    // directory entries.
    PutU32(entete + 272, uint32_t(FTables.size()));

    if (SurEcrireBloc) {
        std::vector<uint8_t> bloc;
        if (!SurEcrireBloc(bloc, 0x7FFFFFFF))
            throw TExceptionWriteStream(EIO);
        image.insert(image.end(), bloc.begin(), bloc.end());
    }
    Prefixe = TypePrefixeBase{};
    // The size is what the insertion added beyond prefix and header, hence 0 without a block.
    // Parcourir finds the directory by this number.
    Prefixe.TailleBlocSupplementaire = uint32_t(image.size() - TaillePrefixeBase - TailleEnteteBase);

    const size_t debutRepertoire = image.size();
    // Entries start as zeros, so a table whose segment positions are not filled in reads as a
    // table without records.
    image.resize(debutRepertoire + FTables.size() * TailleEntreeRepertoire, 0);
    for (size_t i = 0; i < FTables.size(); ++i) {
        TNetXi& t = *FTables[i];
        uint8_t* e = image.data() + debutRepertoire + i * TailleEntreeRepertoire;
        // A length byte, then the characters without a terminator; the length fits because
        // DeclarerTable cut the name.
        e[0] = uint8_t(t.Nom.size());
        std::memcpy(e + 1, t.Nom.data(), t.Nom.size());
        PutU32(e + PositionTailleArticleEntree, t.TailleDeclaree);
        if (t.SurEcrireDonnees)
            t.SurEcrireDonnees(e + PositionDonneesEntree);
    }
    // The prefix goes last into the room kept at the front, once the size of the block is known.
    EcrirePrefixe(image.data(), Prefixe);
    if (!avecSegments)
        return image;

    for (size_t i = 0; i < FTables.size(); ++i) {
        TNetXi& t = *FTables[i];
        t.Repertoire = int32_t(i + 1);
        // Records take new places in the image, so the list of free slots is rebuilt along with
        // it.
        ReinitialiserListeCardinaux(t.PositionsLibres);
        InitialiserListeCardinaux(t.PositionsLibres);
        void* h = t.Handle();
        const uint32_t taille = t.TailleDeclaree;
        // A table without a handle counts as empty but still gets a segment, of 5 free slots.
        const uint32_t n = h != nullptr ? XiNombreArticles(h) : 0;
        const uint32_t capacite = CapaciteSegment(n);
        // Computed in 64 bits: positions in the file are 32 bits wide, and a base that would pass
        // that limit is given up with EFBIG before the image grows.
        const uint64_t longueur = TailleEnteteSegment + uint64_t(capacite) * taille;
        const uint64_t debut = image.size();
        if (debut + longueur > 0xFFFFFFFFull)
            throw TExceptionWriteStream(EFBIG);
        image.resize(size_t(debut + longueur), 0);
        // The second word of the segment header, the position of the next segment, keeps its zero:
        // the chain ends after this one segment.
        PutU32(image.data() + debut, uint32_t(longueur));
        uint64_t position = debut + TailleEnteteSegment;
        uint32_t ecrits = 0;
        if (h != nullptr && n > 0) {
            XiPositionGuard garde(h);
            uint8_t* tampon = t.TamponES();
            // The bound on n keeps the walk inside the segment even if it yields more records than
            // were counted.
            for (bool ok = XiPremier(h, 0); ok && ecrits < n; ok = XiSuivant(h, 0)) {
                // An omitted record uses up no slot. With 3 records and one omitted, the capacity
                // stays 5: two slots are written and three are left free.
                if (t.SurOmettreArticle && t.SurOmettreArticle(h))
                    continue;
                // Cleared for each record, so that bytes the hook does not set come out as zeros
                // and not as those of the previous record.
                std::memset(tampon, 0, taille);
                // The hook receives the position the record will have in the file; when it answers
                // true, the live record is stored back as well.
                if (t.SurEcrireArticle && t.SurEcrireArticle(h, tampon, uint32_t(position), ModeEcritureArticle))
                    XiModifier(h);
                std::memcpy(image.data() + position, tampon, taille);
                position += taille;
                ++ecrits;
            }
        }
        // Unused slots are filled with 0xFF, the mark by which Parcourir tells them from records.
        // A real record must therefore not consist of 0xFF bytes alone.
        for (uint32_t s = ecrits; s < capacite; ++s) {
            std::memset(image.data() + position, 0xFF, taille);
            AjouterEnFinDeListe(uint32_t(position), t.PositionsLibres);
            position += taille;
        }
        uint8_t* e = image.data() + debutRepertoire + i * TailleEntreeRepertoire;
        // The entry is sought again by offset because the image has grown since it was written.
        // With one segment per table, the first and the last positions are the same.
        if (GetU32(e + PositionPremierSegmentEntree) == 0)
            PutU32(e + PositionPremierSegmentEntree, uint32_t(debut));
        PutU32(e + PositionDernierSegmentEntree, uint32_t(debut));
    }
    return image;
}

bool TNetBase::ChargerOctets(std::span<const uint8_t> octets, bool entetesSeulement)
{
    // The reason of a refusal is left in the base's own Refus, where the hook that reads the extra
    // block also puts its detail.
    return Parcourir(octets, entetesSeulement ? ParcoursBase::Entetes : ParcoursBase::Chargement, Refus);
}

// Checks a file against the declared tables without loading it. The reason goes to the caller's
// variable and the base's Refus is not touched.
bool TNetBase::ControlerFichier(const std::string& nomFichier, RefusBase& refus)
{
    GrandVecteur<uint8_t> octets;
    if (!LireFichier(AvecExtension(nomFichier, Extension), octets)) {
        refus = {CauseRefusBase::Illisible, 0, {}, {}};
        return false;
    }
    return Parcourir(octets, ParcoursBase::Controle, refus);
}

// In control, nothing of the base changes: its tables only say which entries are read and their record size.
bool TNetBase::Parcourir(std::span<const uint8_t> octets, ParcoursBase parcours, RefusBase& refus)
{
    const bool controle = parcours == ParcoursBase::Controle;
    // Clears the detail too. The function below then leaves Detail alone, so what a hook or a
    // refused field wrote there survives to the message.
    refus = {};
    auto refuser = [&refus](CauseRefusBase cause, uint64_t position, std::string_view table = {}) {
        refus.Cause = cause;
        refus.Position = position;
        refus.Table = table;
        return false;
    };
    LecteurBase l(octets);
    const uint8_t* p = l.Zone(0, TaillePrefixeBase);
    if (p == nullptr)
        return refuser(CauseRefusBase::EnteteTronque, l.Taille());
    if (GetU16(p) != MagiqueBase)
        return refuser(CauseRefusBase::Magique, 0);
    TypePrefixeBase prefixe;
    prefixe.Magique = MagiqueBase;
    prefixe.TailleEntete = GetU32(p + 4);
    prefixe.TailleBlocSupplementaire = GetU32(p + 8);
    prefixe.TailleEntree = GetU32(p + 12);
    prefixe.TailleEnteteSegment = GetU32(p + 16);
    // A larger header or a shorter entry cannot hold what is read from them.
    if (prefixe.TailleEntete > TailleEnteteBase)
        return refuser(CauseRefusBase::TailleEntete, 4);
    if (prefixe.TailleEntree < TailleEntreeRepertoire)
        return refuser(CauseRefusBase::TailleEntree, 12);
    const uint8_t* h = l.Zone(TaillePrefixeBase, prefixe.TailleEntete);
    if (h == nullptr)
        return refuser(CauseRefusBase::EnteteTronque, l.Taille());
    // A shorter header is accepted and completed with zeros. One of 200 bytes, for instance,
    // leaves the count at offset 272 at zero, and no table is read.
    std::array<uint8_t, TailleEnteteBase> entete{};
    std::memcpy(entete.data(), h, prefixe.TailleEntete);
    // The header must be in place before the block is read: the block's hook is handed
    // EnteteBaseCourante() to know the version it is reading.
    if (!controle) {
        Prefixe = prefixe;
        EnteteBaseCourante() = VersionDepuisOctets(entete.data());
    }
    const uint32_t nombreEntrees = GetU32(entete.data() + 272);

    const uint64_t debutBloc = uint64_t(TaillePrefixeBase) + prefixe.TailleEntete;
    const uint8_t* bloc = l.Zone(debutBloc, prefixe.TailleBlocSupplementaire);
    if (bloc == nullptr)
        return refuser(CauseRefusBase::BlocHorsFichier, debutBloc);
    if (!controle && SurLireBloc && !SurLireBloc(std::span<const uint8_t>(bloc, prefixe.TailleBlocSupplementaire)))
        return refuser(CauseRefusBase::BlocRefuse, debutBloc);
    // Reading the headers ends here: prefix, header and block are then known, and no table has
    // been touched.
    if (parcours == ParcoursBase::Entetes)
        return true;

    const uint64_t debutRepertoire = debutBloc + prefixe.TailleBlocSupplementaire;
    // Every entry must lie inside the file before any is read.
    if (nombreEntrees > 0 &&
        l.Zone(debutRepertoire, uint64_t(nombreEntrees - 1) * prefixe.TailleEntree + TailleEntreeRepertoire) == nullptr)
        return refuser(CauseRefusBase::RepertoireHorsFichier, debutRepertoire);
    const uint64_t finRepertoire = debutRepertoire + uint64_t(nombreEntrees) * prefixe.TailleEntree;

    // The entries already met, by their table (in control the tables' own marks are left alone).
    std::set<const TNetXi*> vues;
    // A zero left here at the end means that the file lacks the table; Charger then gives it its
    // defaults.
    if (!controle)
        for (auto& t : FTables)
            t->Repertoire = 0;
    // Segments already read, start to end: no byte of the file is read twice and no chain can loop.
    std::map<uint64_t, uint64_t> segmentsLus;
    const bool superviseur = EstSuperviseurCourant();

    for (uint32_t j = 1; j <= nombreEntrees; ++j) {
        const uint64_t debutEntree = debutRepertoire + uint64_t(j - 1) * prefixe.TailleEntree;
        const uint8_t* e = l.Zone(debutEntree, TailleEntreeRepertoire);
        if (e == nullptr)
            return refuser(CauseRefusBase::RepertoireHorsFichier, debutEntree);
        if (e[0] > LongueurMaxNomTable)
            return refuser(CauseRefusBase::NomTable, debutEntree);
        std::string_view nom(reinterpret_cast<const char*>(e + 1), e[0]);
        // An entry with no declared table is passed over with its segments, so a file holding
        // additional tables can still be opened.
        TNetXi* t = ChercherTable(nom);
        if (t == nullptr)
            continue;
        if (vues.count(t) != 0)
            return refuser(CauseRefusBase::EntreeEnDouble, debutEntree, t->Nom);
        // A table whose data are declined is skipped without being marked: its Repertoire stays 0
        // and Charger gives it its defaults, as if the file lacked it.
        if (!controle && t->SurLireDonnees && !t->SurLireDonnees(e + PositionDonneesEntree))
            continue;
        vues.insert(t);
        if (!controle)
            t->Repertoire = int32_t(j);
        // Called before the sizes are compared, so a declared size that the hook changes is the
        // one that counts below.
        if (!controle && t->SurAvantLecture && !t->SurAvantLecture(*t, 1))
            return refuser(CauseRefusBase::TableRefusee, debutEntree, t->Nom);
        const uint32_t taille = GetU32(e + PositionTailleArticleEntree);
        // Records are not converted from one size to another at this point: the sizes must be
        // equal.
        if (taille != t->TailleDeclaree)
            return refuser(CauseRefusBase::TailleArticle, debutEntree + PositionTailleArticleEntree, t->Nom);
        void* handle = controle ? nullptr : t->Handle();
        uint8_t* tampon = controle ? nullptr : t->TamponES();
        if (!controle) {
            t->TailleArticle = taille;
            // The indexes are built once all the table's records are in, one sort each.
            XiDebutChargement(handle);
        }
        uint32_t lus = 0, ajoutes = 0;
        // Follows the chain of segments; position 0 ends it, and a first position of 0 means a
        // table without records.
        for (uint32_t position = GetU32(e + PositionPremierSegmentEntree); position > 0;) {
            const uint8_t* s = l.Zone(position, TailleEnteteSegment);
            if (s == nullptr)
                return refuser(CauseRefusBase::SegmentHorsFichier, position, t->Nom);
            // A segment lying over the prefix, the header, the block or the directory would have
            // their bytes read as records.
            if (position < finRepertoire)
                return refuser(CauseRefusBase::SegmentDansRepertoire, position, t->Nom);
            const uint32_t longueur = GetU32(s);
            const uint32_t suivant = GetU32(s + 4);
            // The whole segment is proved to lie in the file here; the loop over the slots then
            // reads through s without asking again.
            if (longueur < TailleEnteteSegment || l.Zone(position, longueur) == nullptr)
                return refuser(CauseRefusBase::LongueurSegment, position, t->Nom);
            const uint32_t donnees = longueur - TailleEnteteSegment;
            // The data must be whole records: at 40 bytes each, 200 bytes make 5 slots and 210 are
            // refused. Testing for zero first avoids a division by zero, and a slot loop that
            // would not advance.
            if (donnees > 0 && (taille == 0 || donnees % taille != 0))
                return refuser(CauseRefusBase::SegmentIncomplet, position, t->Nom);
            const uint64_t fin = uint64_t(position) + longueur;
            // The ranges kept are disjoint, so comparing with the two neighbours is enough. With
            // 1000 to 1500 already read, a segment at 1000 is a loop, one from 900 to 1100 runs
            // into the next, one at 1400 starts inside the previous, and one at 1500 is accepted.
            auto apres = segmentsLus.lower_bound(position);
            if (apres != segmentsLus.end() && apres->first == position)
                return refuser(CauseRefusBase::ChaineEnBoucle, position, t->Nom);
            if (apres != segmentsLus.end() && apres->first < fin)
                return refuser(CauseRefusBase::SegmentsChevauches, position, t->Nom);
            if (apres != segmentsLus.begin() && std::prev(apres)->second > position)
                return refuser(CauseRefusBase::SegmentsChevauches, position, t->Nom);
            segmentsLus.emplace(position, fin);
            // A control stops at the segments and does not look into the slots, so a refused field
            // shows only at loading.
            for (uint64_t slot = uint64_t(position) + TailleEnteteSegment; !controle && slot < fin; slot += taille) {
                const uint8_t* a = s + (slot - position);
                // A free slot is remembered by its position in the file and is not counted as
                // read.
                if (std::all_of(a, a + taille, [](uint8_t b) { return b == 0xFF; })) {
                    AjouterEnFinDeListe(uint32_t(slot), t->PositionsLibres);
                    continue;
                }
                ++lus;
                std::memcpy(tampon, a, taille);
                // Emptied before each record, because a false answer has two meanings: with a
                // field named here the whole file is refused, without one the record is merely
                // left out.
                t->ChampRefuse.clear();
                const bool lu = t->SurLireArticle && t->SurLireArticle(tampon, handle, uint32_t(slot), ModeLectureArticle);
                if (!lu && !t->ChampRefuse.empty()) {
                    refus.Detail = Format(TraduireCle("NetBaseRefusChamp"), {t->ChampRefuse});
                    return refuser(CauseRefusBase::ChampIncorrect, slot, t->Nom);
                }
                if (lu) {
                    // Only records that the table accepted are counted as added. The hook that
                    // follows runs for a record read even when the addition failed.
                    if (handle != nullptr && XiAjouter(handle))
                        ++ajoutes;
                    if (t->SurApresLectureArticle)
                        t->SurApresLectureArticle(tampon, handle, uint32_t(slot), ModeLectureArticle);
                }
            }
            position = suivant;
        }
        if (controle)
            continue;
        // Ends the deferred indexing before the hook below, which may need to search the table.
        XiFinChargement(handle);
        if (t->SurApresLecture && !t->SurApresLecture(*t))
            return refuser(CauseRefusBase::TableRefusee, debutEntree, t->Nom);
        // For a supervisor the defaults are applied to tables that were read as well, not just to
        // missing ones.
        if (superviseur && t->SurDefauts)
            t->SurDefauts(*t);
        // The two counts differ when records were left out by their hook or not accepted by the
        // table; the load goes on and the gap is reported.
        if (lus != ajoutes && CrochetsDeLaBase().RapportChargement)
            CrochetsDeLaBase().RapportChargement(*this, *t, lus, ajoutes);
    }
    return true;
}

bool TNetBase::Charger(const std::string& nomFichier)
{
    // The name is kept before anything is checked, so after a failed load NomFichier still names
    // the file that was tried.
    NomFichier = AvecExtension(nomFichier, Extension);
    if (SurAvantChargement && !SurAvantChargement())
        return false;
    std::error_code ec;
    const bool cree = !fs::exists(NomFichier, ec);
    // A missing file is first written with its directory alone, then read back by the same path as
    // an existing one.
    if (cree) {
        try {
            const std::vector<uint8_t> image = ConstruireImage(false);
            OptionsEcriture options;
            options.Temporaire = NomFichierTemporaireBase(NomFichier, Extension);
            // There is no earlier file to keep under a backup name.
            options.Sauvegarder = false;
            const ResultatEcriture r = EcrireFichierSur(
                NomFichier, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), options);
            if (!r) {
                SignalerEchecEnregistrement(TexteEchecEcriture(r, NomFichier));
                return false;
            }
        } catch (const TExceptionWriteStream& e) {
            SignalerEchecEnregistrement(e.Message);
            return false;
        }
    }
    GrandVecteur<uint8_t> octets;
    if (!LireFichier(NomFichier, octets)) {
        Refus = {CauseRefusBase::Illisible, 0, {}, {}};
        return false;
    }
    if (!ChargerOctets(octets, false))
        return false;
    {
        // The defaults of the tables a file lacks (one of an older writer) are what every opening of it gives:
        // they leave the base as the file has it, not modified. A file made just now is a new base.
        const TInstallationCrochet<std::function<void()>> sansMarque(
            CrochetsDesModifications().MarquerModifiee,
            cree ? CrochetsDesModifications().MarquerModifiee : std::function<void()>{});
        for (int32_t i = 1; i <= NombreTables(); ++i) {
            TNetXi& t = *Table(i);
            // A file made just now holds no table's data: every table starts from its defaults.
            if (t.Repertoire == 0 || cree) {
                // The table takes its own rank, which also marks it as present from now on;
                // Enregistrer numbers the tables the same way.
                t.Repertoire = i;
                if (t.SurDefauts)
                    t.SurDefauts(t);
            }
        }
    }
    // A false answer fails the load in both cases; a supervisor simply gets no message.
    if (SurApresChargement && !SurApresChargement()) {
        if (!EstSuperviseurCourant())
            AfficherMessage(true, TraduireCle("NetBaseCe") + "\n" + TraduireCle("NetBasele"), "", true, 0,
                            BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    }
    return true;
}

bool TNetBase::LireEntete(const std::string& nomFichier)
{
    // The file is read whole, but only its header and extra block are used. Unlike
    // LireEnteteFichier, this changes the current base's header and runs the loading hooks.
    NomFichier = AvecExtension(nomFichier, Extension);
    if (SurAvantChargement && !SurAvantChargement())
        return false;
    GrandVecteur<uint8_t> octets;
    if (!LireFichier(NomFichier, octets)) {
        Refus = {CauseRefusBase::Illisible, 0, {}, {}};
        return false;
    }
    return ChargerOctets(octets, true);
}

bool TNetBase::Enregistrer(const std::string& nomFichier, bool copie)
{
    // While a trial holds the copies, the live tables are a preview that must never reach the file.
    if (CopiesExistent) {
        SignalerEchecEnregistrement(TraduireCle("NetBaseEnregistrementPendantEssai"));
        return false;
    }
    fs::path cible(nomFichier);
    // A bare file name has no parent path: "." makes the tests below bear on the current folder.
    fs::path dossier = cible.parent_path().empty() ? fs::path(".") : cible.parent_path();
    std::string raison;
    std::error_code ec;
    if (!fs::is_directory(dossier, ec) || !DisqueDisponible(dossier.string(), &raison, true)) {
        SignalerEchecEnregistrement(raison.empty() ? TexteErreurSysteme(ENOENT) : raison);
        return false;
    }
    // An ordinary save takes the base's extension, so "3A.old" is written as "3A.vok"; a copy goes
    // under exactly the name given.
    if (!copie)
        cible.replace_extension(Extension);
    const std::string nom = cible.string();
    std::vector<uint8_t> image;
    {
        // The snapshot of a copy is given back whatever the building raises.
        struct Copie {
            TNetBase* base;
            ~Copie()
            {
                // Building an image can store records back into the live tables. For a copy, this
                // puts back the tables and counters of before; if the duplication did not finish,
                // CopiesExistent is false and nothing is restored.
                if (base != nullptr && base->CopiesExistent)
                    base->RestaurerTables(false);
            }
        } restauration{copie ? this : nullptr};
        try {
            if (copie)
                DupliquerTables();
            image = ConstruireImage(true);
        } catch (const TExceptionWriteStream& e) {
            SignalerEchecEnregistrement(e.Message);
            return false;
        }
    }
    // A new base is written through a temporary file too, so that a crash never leaves half a base under
    // its name.
    OptionsEcriture options;
    options.Temporaire = NomFichierTemporaireBase(nom, Extension);
    options.Sauvegarde = NomFichierSauvegardeBase(nom);
    const ResultatEcriture r = EcrireFichierSur(
        cible, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), options);
    // The disk is touched only after the image is complete, so a failure in building it leaves the
    // existing file as it was.
    if (!r) {
        SignalerEchecEnregistrement(TexteEchecEcriture(r, nom));
        return false;
    }
    // The base follows its new name only after a successful write. A copy leaves both the name and
    // the ranks alone.
    if (!copie) {
        NomFichier = nom;
        for (int32_t i = 1; i <= NombreTables(); ++i)
            Table(i)->Repertoire = i;
    }
    return true;
}

void TNetBase::CreerTables()
{
    // The old table goes, and its handle is cleared, before SurCreer makes the new one. The hook
    // before destruction still finds the table alive.
    for (auto& t : FTables) {
        if (t->SurAvantDetruire)
            t->SurAvantDetruire(*t);
        XiDetruireTable(t->Handle());
        t->AffecterHandle(nullptr);
        if (t->SurCreer)
            t->SurCreer(*t);
    }
    if (SurApresCreation)
        SurApresCreation();
}

void TNetBase::DetruireTables()
{
    if (SurAvantDestruction)
        SurAvantDestruction();
    // The declarations survive: the objects in FTables stay with null handles, and CreerTables can
    // fill them again.
    for (auto& t : FTables) {
        if (t->SurAvantDetruire)
            t->SurAvantDetruire(*t);
        XiDetruireTable(t->Handle());
        t->AffecterHandle(nullptr);
    }
}

void TNetBase::InitialiserTables()
{
    if (SurAvantDefauts)
        SurAvantDefauts();
    // Defaults are applied in the order of declaration, so those of a later table can count on the
    // earlier ones.
    for (auto& t : FTables)
        if (t->SurDefauts)
            t->SurDefauts(*t);
}

void TNetBase::EmpilerTables()
{
    // Runs ahead of the tables, while SurApresDepiler runs after them: the Xi result saved first
    // is put back last, whatever the calls in between did to it. Each call needs its matching
    // DepilerTables.
    if (SurAvantEmpiler)
        SurAvantEmpiler();
    for (auto& t : FTables)
        if (void* h = t->Handle())
            XiEmpiler(h);
}

void TNetBase::DepilerTables()
{
    for (auto& t : FTables)
        if (void* h = t->Handle())
            XiDepiler(h);
    if (SurApresDepiler)
        SurApresDepiler();
}

void TNetBase::DupliquerTables()
{
    // One snapshot exists at a time: an earlier one is dropped, not stacked.
    LibererCopies();
    if (SurAvantDupliquer)
        SurAvantDupliquer();
    for (auto& t : FTables) {
        // A table with its own hook makes its copy itself and must then also restore and free it
        // by its hooks.
        if (t->SurDupliquer)
            t->SurDupliquer(*t);
        else if (void* h = t->Handle())
            XiDupliquerTable(h, t->Copie);
        // The counters too (the next Ident): records made and undone leave no trace in the saved base.
        t->DonneesCopie.assign(TailleDonneesTable, 0);
        if (t->SurEcrireDonnees)
            t->SurEcrireDonnees(t->DonneesCopie.data());
    }
    if (SurApresDupliquer)
        SurApresDupliquer();
    // Set last: if a step throws, the incomplete snapshot is not taken for one that can be
    // restored.
    CopiesExistent = true;
}

void TNetBase::LibererCopies()
{
    // Dropping the snapshot accepts the live tables as they are. Without a snapshot, neither the
    // hooks nor the tables are touched.
    if (!CopiesExistent)
        return;
    if (SurAvantLiberer)
        SurAvantLiberer();
    for (auto& t : FTables) {
        if (t->SurLibererCopie) {
            t->SurLibererCopie(*t);
        } else {
            XiDetruireTable(t->Copie);
            t->Copie = nullptr;
        }
        t->DonneesCopie.clear();
    }
    if (SurApresLiberer)
        SurApresLiberer();
    CopiesExistent = false;
}

void TNetBase::RestaurerTables(bool garder)
{
    if (!CopiesExistent)
        return;
    if (SurAvantRestaurer)
        SurAvantRestaurer(garder);
    for (auto& t : FTables) {
        if (t->SurRestaurer) {
            t->SurRestaurer(*t, garder);
        } else {
            // The live table is destroyed in both cases. With garder the copy is copied again and
            // can serve for another restoration; without it the copy itself becomes the live
            // table.
            XiDetruireTable(t->Handle());
            t->AffecterHandle(nullptr);
            if (garder) {
                void* h = nullptr;
                XiDupliquerTable(t->Copie, h);
                t->AffecterHandle(h);
            } else {
                t->AffecterHandle(t->Copie);
                // Ownership has passed to the live handle; without this, the next release of the
                // copies would destroy the live table.
                t->Copie = nullptr;
            }
        }
        // The counters go back with the records. The size test leaves out a table that has no
        // saved data.
        if (t->SurLireDonnees && t->DonneesCopie.size() == TailleDonneesTable)
            t->SurLireDonnees(t->DonneesCopie.data());
        if (!garder)
            t->DonneesCopie.clear();
    }
    if (SurApresRestaurer)
        SurApresRestaurer(garder);
    CopiesExistent = garder;
}

bool TNetBase::VerifierTables(bool drapeau1, bool drapeau2)
{
    // Bit 0 stands for the check before the tables, bit i for table i. A table beyond rank 255
    // fails the result without having a bit.
    TablesEnEchec.reset();
    bool resultat = true;
    if (SurAvantVerifier && !SurAvantVerifier(drapeau1, drapeau2)) {
        TablesEnEchec.set(0);
        resultat = false;
    }
    // The checks go on after a failure, so that one pass gathers all the failing tables.
    for (int32_t i = 1; i <= NombreTables(); ++i) {
        TNetXi& t = *Table(i);
        if (t.SurVerifier && !t.SurVerifier(t, drapeau1, drapeau2)) {
            if (i <= 255)
                TablesEnEchec.set(size_t(i));
            resultat = false;
        }
    }
    if (SurApresVerifier)
        resultat = SurApresVerifier(drapeau1, drapeau2) && resultat;
    return resultat;
}

bool TNetBase::Fusionner(TNetBase* source, uint8_t phase, void* donnees)
{
    if (source == nullptr)
        return false;
    if (phase == 0)
        return true;
    bool resultat = true;
    // Phase 0 runs ahead of the one asked for: a request for phase 2 runs 0, then 2, and skips 1
    // and 3. A failure in phase 0 keeps the second from starting.
    for (uint8_t p = 0; p <= 3 && resultat; ++p) {
        if (p != 0 && p != phase)
            continue;
        TypeTransfertBases transfert;
        transfert.Source = NumeroDeBase(source);
        transfert.Destination = NumeroDeBase(this);
        transfert.PhaseDemandee = phase;
        transfert.PhaseCourante = p;
        transfert.Donnees = donnees;
        transfert.Resultat = 1;
        if (SurDebutPhase && !SurDebutPhase(source, this, transfert))
            return false;
        for (int32_t i = 1; i <= source->NombreTables() && resultat; ++i) {
            TNetXi& s = *source->Table(i);
            // Tables are paired by name in the order of the source; one that the destination
            // lacks, or that takes no part in this phase, is passed over without failing.
            TNetXi* d = ChercherTable(s.Nom);
            if (d == nullptr || !d->ParticipeAPhase(p))
                continue;
            if (d->SurAvantTransfert && !d->SurAvantTransfert(s, *d, transfert)) {
                resultat = false;
                break;
            }
            if (d->SurTransfert && !d->SurTransfert(s, *d, transfert))
                resultat = false;
            // Runs even when the transfer itself failed; it is skipped only when SurAvantTransfert
            // refused.
            if (d->SurApresTransfert && !d->SurApresTransfert(s, *d, transfert))
                resultat = false;
            transfert.Resultat = resultat ? 1 : 0;
        }
        if (SurFinPhase)
            resultat = SurFinPhase(source, this, transfert) && resultat;
    }
    return resultat;
}

void TNetBase::CompterArticles(std::vector<std::pair<std::string, uint32_t>>& comptes) const
{
    for (const auto& t : FTables) {
        void* h = t->Handle();
        // Lines are added to the caller's list, which is not emptied first; a table without a
        // handle counts 0.
        comptes.emplace_back(t->Nom, h != nullptr ? XiNombreArticles(h) : 0);
    }
}

void TNetBase::EcrireResumeXML(TNoeudXML noeud, std::string_view identifiant) const
{
    TNoeudXML test = noeud.AjouterFils("TEST");
    TNoeudXML base = test.AjouterFils("BASE");
    base.AjouterFils("IDENTIFIANT").FixerTexte(identifiant);
    // The version comes from the current base's header and the counts from this object, so the two
    // agree only when this base is the current one.
    base.AjouterFils("VERSION").FixerTexte(std::to_string(EnteteBaseCourante().Majeure));
    base.AjouterFils("SOUSVERSION").FixerTexte(std::to_string(EnteteBaseCourante().Mineure));
    base.AjouterFils("RELEASE").FixerTexte(std::to_string(EnteteBaseCourante().Revision));
    base.AjouterFils("SOUSRELEASE").FixerTexte(std::to_string(EnteteBaseCourante().Construction));
    TNoeudXML tables = test.AjouterFils("TABLES");
    for (const auto& t : FTables) {
        TNoeudXML table = tables.AjouterFils("TABLE");
        table.AjouterFils("NOM").FixerTexte(t->Nom);
        void* h = t->Handle();
        table.AjouterFils("NBARTICLES").FixerTexte(std::to_string(h != nullptr ? XiNombreArticles(h) : 0));
    }
}

// ---- files ----

std::string NomFichierTemporaireBase(const std::string& nomFichier, std::string_view extension)
{
    fs::path p(nomFichier);
    // ".vok" and "vok" are both accepted: "3A.vok" gives "3A.~vok", beside the base.
    std::string_view sansPoint = extension.empty() || extension[0] != '.' ? extension : extension.substr(1);
    p.replace_extension(".~" + std::string(sansPoint));
    return p.string();
}

std::string NomFichierSauvegardeBase(const std::string& nomFichier)
{
    fs::path p(nomFichier);
    p.replace_extension(".BAK");
    return p.string();
}

// Judges by the first two bytes, not by the extension. Only a file that exists but cannot be
// opened raises a message.
int32_t TypeDeFichierBase(const std::string& nomFichier, TypeVersion* version)
{
    std::error_code ec;
    if (!fs::exists(nomFichier, ec))
        return GenreFichierBase::Absent;
    std::ifstream f(nomFichier, std::ios::binary);
    if (!f) {
        AfficherMessage(true, TraduireCle("Winfichier/AccesImpossible"),
                        TraduireCleFormat("WinFichierOuvertureImpossible", {nomFichier}), true, 0,
                        BoutonsMessage::OK, GenreMessage::Alerte);
        return GenreFichierBase::Inaccessible;
    }
    uint8_t mot[2];
    // A file of fewer than two bytes is invalid, not absent.
    if (!f.read(reinterpret_cast<char*>(mot), 2))
        return GenreFichierBase::Invalide;
    const uint16_t m = GetU16(mot);
    if (m == MagiqueBaseAncienne)
        return GenreFichierBase::Ancien;
    if (m != MagiqueBase)
        return GenreFichierBase::Invalide;
    // The answer stays Courant even if the header cannot be read; the version is then left as the
    // caller set it.
    if (version != nullptr)
        LireEnteteFichier(nomFichier, *version);
    return GenreFichierBase::Courant;
}

// Reads prefix and header alone and changes no open base, so it can serve on a file while another
// base is loaded. The version is written only on success.
bool LireEnteteFichier(const std::string& nomFichier, TypeVersion& version, std::string_view extension,
                       RefusBase* refus)
{
    auto refuser = [refus](CauseRefusBase cause, uint64_t position) {
        if (refus != nullptr)
            *refus = {cause, position, {}, {}};
        return false;
    };
    std::ifstream f(AvecExtension(nomFichier, extension), std::ios::binary);
    if (!f)
        return refuser(CauseRefusBase::Illisible, 0);
    std::array<uint8_t, TaillePrefixeBase + TailleEnteteBase> octets{};
    f.read(reinterpret_cast<char*>(octets.data()), TaillePrefixeBase);
    // After a short read, gcount tells how many bytes there were, which gives the place where the
    // file ends.
    if (!f)
        return refuser(CauseRefusBase::EnteteTronque, uint64_t(f.gcount()));
    if (GetU16(octets.data()) != MagiqueBase)
        return refuser(CauseRefusBase::Magique, 0);
    const uint32_t tailleEntete = GetU32(octets.data() + 4);
    // This limit also keeps the read below inside the array; a shorter header leaves zeros after
    // it, as in Parcourir.
    if (tailleEntete > TailleEnteteBase)
        return refuser(CauseRefusBase::TailleEntete, 4);
    f.read(reinterpret_cast<char*>(octets.data() + TaillePrefixeBase), tailleEntete);
    if (!f)
        return refuser(CauseRefusBase::EnteteTronque, TaillePrefixeBase + uint64_t(f.gcount()));
    version = VersionDepuisOctets(octets.data() + TaillePrefixeBase);
    if (refus != nullptr)
        *refus = {};
    return true;
}

std::string TexteRefusBase(const RefusBase& refus, std::string_view fichier)
{
    // Indexed by the value of CauseRefusBase. The assertion below checks the length, not the
    // order: a new cause needs its key at the same rank.
    static constexpr const char* Cles[] = {
        "",
        "NetBaseRefusIllisible",
        "NetBaseRefusMagique",
        "NetBaseRefusTailleEntete",
        "NetBaseRefusTailleEntree",
        "NetBaseRefusEnteteTronque",
        "NetBaseRefusBlocHorsFichier",
        "NetBaseRefusBlocRefuse",
        "NetBaseRefusRepertoireHorsFichier",
        "NetBaseRefusNomTable",
        "NetBaseRefusEntreeEnDouble",
        "NetBaseRefusTableRefusee",
        "NetBaseRefusTailleArticle",
        "NetBaseRefusSegmentHorsFichier",
        "NetBaseRefusSegmentDansRepertoire",
        "NetBaseRefusLongueurSegment",
        "NetBaseRefusSegmentIncomplet",
        "NetBaseRefusSegmentsChevauches",
        "NetBaseRefusChaineEnBoucle",
        "NetBaseRefusChampIncorrect",
    };
    static_assert(std::size(Cles) == size_t(CauseRefusBase::ChampIncorrect) + 1);
    const auto cause = size_t(refus.Cause);
    std::string quoi = cause < std::size(Cles) ? TraduireCle(Cles[cause]) : std::string();
    if (!refus.Detail.empty())
        quoi += ", " + refus.Detail;
    std::string ou = Format(TraduireCle("NetBaseRefusPosition"), {int64_t(refus.Position)});
    // The table is named only for refusals tied to one; those of the prefix, the header or the
    // block give just the position.
    if (!refus.Table.empty())
        ou += Format(TraduireCle("NetBaseRefusTable"), {refus.Table});
    return Format(TraduireCle("NetBaseRefus"), {std::string(fichier), quoi, ou});
}

// ---- open bases ----

std::array<std::unique_ptr<TNetBase>, NombreBasesOuvertes>& BasesOuvertes()
{
    // Built at the first call, with empty slots; CreerBaseCourante fills a slot when it is first
    // needed.
    static std::array<std::unique_ptr<TNetBase>, NombreBasesOuvertes> bases;
    return bases;
}

void LibererBasesOuvertes()
{
    for (auto& b : BasesOuvertes())
        b.reset();
}

int32_t NumeroDeBase(const TNetBase* base)
{
    // Needed because empty slots hold null too: a null base would otherwise be found in the first
    // empty one.
    if (base == nullptr)
        return -1;
    for (int32_t i = 0; i < NombreBasesOuvertes; ++i)
        if (BasesOuvertes()[size_t(i)].get() == base)
            return i;
    return -1;
}

TNetBase* BaseCourante()
{
    // Answers nullptr for a number outside the slots and for a slot not yet filled; callers have
    // to test it.
    if (NumeroBaseCourante < 0 || NumeroBaseCourante >= NombreBasesOuvertes)
        return nullptr;
    return BasesOuvertes()[size_t(NumeroBaseCourante)].get();
}

// ---- declarations ----

const std::vector<std::string_view>& OrdreDesTables()
{
    // This one list fixes both the order in which tables are declared and the ranks that
    // ContexteTable gives.
    static const std::vector<std::string_view> ordre = {
#include "datafile/OrdreDesTables.inc"
    };
    return ordre;
}

uint32_t ContexteTable(std::string_view nom)
{
    const auto& ordre = OrdreDesTables();
    auto it = std::find(ordre.begin(), ordre.end(), nom);
    // Ranks start at 1, so that 0 can mean an unknown name. The comparison respects case, unlike
    // that of the registrations.
    return it == ordre.end() ? 0 : uint32_t(it - ordre.begin()) + 1;
}

TDeclarationsTables& DeclarationsDesTables()
{
    // Created on first use, so a registration made during the start of the program finds it ready.
    static TDeclarationsTables declarations;
    return declarations;
}

namespace {
TDeclarationsTables& Declarations()
{
    return DeclarationsDesTables();
}
} // namespace

void InscrireDeclarationTable(std::string_view nom, TDeclarationTable declarer)
{
    const auto& ordre = OrdreDesTables();
    auto it = std::find_if(ordre.begin(), ordre.end(), [&](std::string_view n) { return EgauxSansCasseAscii(n, nom); });
    // A name absent from the order would never be declared, so it is refused at once. Registering
    // a known name again replaces its routine.
    if (it == ordre.end())
        throw EConvertError("InscrireDeclarationTable: " + std::string(nom));
    Declarations()[MinusculesAscii(nom)] = std::move(declarer);
}

void DesinscrireDeclarationTable(std::string_view nom)
{
    Declarations().erase(MinusculesAscii(nom));
}

TDeclarationTable DeclarationTableInscrite(std::string_view nom)
{
    auto it = Declarations().find(MinusculesAscii(nom));
    // An unregistered name gives an empty function, to be tested before it is called.
    return it == Declarations().end() ? TDeclarationTable() : it->second;
}

CrochetsBase& CrochetsDeLaBase()
{
    static CrochetsBase crochets;
    return crochets;
}

namespace {

TPile& PileResultats()
{
    static TPile pile;
    return pile;
}

// Calls the routines in order of registration. They must not add to or remove from the list they
// are called from, as the loop is walking it.
template <class... A>
void Tous(const std::vector<std::function<void(A...)>>& liste, A... a)
{
    for (const auto& f : liste)
        f(a...);
}

} // namespace

CrochetsParametresBase& CrochetsDesParametresBase()
{
    static CrochetsParametresBase crochets;
    return crochets;
}

TNetBase* CreerBaseCourante()
{
    // NumeroBaseCourante must name a slot here: it is used as an index without a test, unlike in
    // BaseCourante.
    auto& slot = BasesOuvertes()[size_t(NumeroBaseCourante)];
    // The routine is looked up at each call, so one installed later still counts. Without one, the
    // block is empty and the save goes on.
    auto ecrireBloc = [](std::vector<uint8_t>& bloc, int64_t limite) {
        const auto& ecrire = CrochetsDesParametresBase().EcrireBloc;
        return ecrire ? ecrire(bloc, limite) : true;
    };
    // A base already made is returned with its tables; just its block writer is set again.
    if (slot) {
        slot->SurEcrireBloc = ecrireBloc;
        return slot.get();
    }
    slot = std::make_unique<TNetBase>(".VOK");
    TNetBase& b = *slot;
    // A saved file bears the version of the running program, not the one read at loading.
    b.SurEntete = [](uint8_t* entete) {
        TypeVersion v;
        InitialiserVersionDuProgramme(v);
        auto octets = VersionVersOctets(v);
        std::memcpy(entete, octets.data(), octets.size());
    };
    b.SurLireBloc = [adresse = &b](std::span<const uint8_t> bloc) {
        const auto& lire = CrochetsDesParametresBase().LireBloc;
        // The detail goes into this base's Refus, which Parcourir fills further when the block is
        // refused.
        return lire ? lire(bloc, EnteteBaseCourante(), adresse->Refus.Detail) : true;
    };
    b.SurEcrireBloc = ecrireBloc;
    // The number itself travels in the pointer, so nothing is allocated or has to be freed. The
    // stack is shared by the bases: pushes and pops must nest.
    b.SurAvantEmpiler = [] { PileResultats().Empiler(reinterpret_cast<void*>(intptr_t(XiResultat))); };
    b.SurApresDepiler = [] {
        if (PileResultats().EstNonVide())
            XiResultat = int32_t(reinterpret_cast<intptr_t>(PileResultats().Depiler()));
    };
    // The steps around the tables run with their base current, whichever base asked.
    b.SurApresCreation = [adresse = &b] {
        const int32_t numero = NumeroDeBase(adresse);
        BaseCouranteGuard courante(numero >= 0 ? numero : NumeroBaseCourante);
        Tous(CrochetsDeLaBase().ApresCreation);
    };
    b.SurAvantDestruction = [adresse = &b] {
        const int32_t numero = NumeroDeBase(adresse);
        BaseCouranteGuard courante(numero >= 0 ? numero : NumeroBaseCourante);
        Tous(CrochetsDeLaBase().AvantDestruction);
    };
    b.SurAvantDupliquer = [] { Tous(CrochetsDeLaBase().AvantDupliquer); };
    b.SurApresDupliquer = [] { Tous(CrochetsDeLaBase().ApresDupliquer); };
    b.SurAvantLiberer = [] { Tous(CrochetsDeLaBase().AvantLiberer); };
    b.SurApresLiberer = [] { Tous(CrochetsDeLaBase().ApresLiberer); };
    b.SurAvantRestaurer = [](bool garder) { Tous(CrochetsDeLaBase().AvantRestaurer, garder); };
    b.SurApresRestaurer = [](bool garder) { Tous(CrochetsDeLaBase().ApresRestaurer, garder); };
    b.SurApresChargement = [] {
        bool ok = true;
        for (const auto& f : CrochetsDeLaBase().ApresChargement)
            ok = f() && ok;
        return ok;
    };
    TNetBase* adresse = &b;
    b.SurApresVerifier = [adresse](bool, bool signaler) {
        std::error_code ec;
        // A base that has no file name yet passes; one whose file has disappeared fails, with a
        // message only if the second flag asks for it.
        if (adresse->NomFichier.empty() || fs::exists(adresse->NomFichier, ec))
            return true;
        if (signaler)
            AfficherMessage(true, TraduireCleFormat("NetBaseFichierIntrouvable_S", {adresse->NomFichier}), "", true, 0,
                            BoutonsMessage::OK, GenreMessage::Alerte);
        return false;
    };
    b.SurDebutPhase = [](TNetBase* s, TNetBase* d, TypeTransfertBases& t) {
        bool ok = true;
        for (const auto& f : CrochetsDeLaBase().DebutPhase)
            ok = ok && f(s, d, t);
        return ok;
    };
    b.SurFinPhase = [](TNetBase* s, TNetBase* d, TypeTransfertBases& t) {
        bool ok = true;
        for (const auto& f : CrochetsDeLaBase().FinPhase)
            ok = f(s, d, t) && ok;
        return ok;
    };
    return &b;
}

void DeclarerToutesLesTables()
{
    // Creates the current base if needed, so BaseCourante() is not null afterwards. Names without
    // a registered routine are skipped.
    TNetBase& b = *CreerBaseCourante();
    for (std::string_view nom : OrdreDesTables()) {
        auto it = Declarations().find(MinusculesAscii(nom));
        if (it != Declarations().end() && it->second)
            it->second(b);
    }
}

void DetruireToutesLesTables()
{
    if (TNetBase* b = BaseCourante())
        b->DetruireTables();
}

void RecreerToutesLesTables()
{
    // The old tables are destroyed first, while the handles and hooks of their own declaration are
    // still in place.
    DetruireToutesLesTables();
    DeclarerToutesLesTables();
    BaseCourante()->CreerTables();
}

void InitialiserToutesLesTables()
{
    if (TNetBase* b = BaseCourante())
        b->InitialiserTables();
}

TEssaiBase::TEssaiBase()
{
    TNetBase* b = BaseCourante();
    // Within a trial already under way this object does nothing, at its end as well: the outer
    // trial decides for both.
    if (b == nullptr || b->CopiesExistent)
        return;
    // Positions are stacked before the copies are made, and unstacked after the restoration, so
    // the two undo each other in reverse order.
    b->EmpilerTables();
    b->DupliquerTables();
    FBase = b;
}

TEssaiBase::~TEssaiBase()
{
    if (FBase == nullptr)
        return;
    // Works on the base remembered at the start, even if another has become current meanwhile.
    FBase->RestaurerTables(false);
    FBase->DepilerTables();
}

void TEssaiBase::Valider()
{
    if (FBase == nullptr)
        return;
    TNetBase* base = FBase;
    // Cleared so that the destructor no longer undoes the changes, which are now kept.
    FBase = nullptr;
    base->LibererCopies();
    base->DepilerTables();
}

void EmpilerToutesLesTables()
{
    if (TNetBase* b = BaseCourante())
        b->EmpilerTables();
}

void DepilerToutesLesTables()
{
    if (TNetBase* b = BaseCourante())
        b->DepilerTables();
}

namespace {
// The header says the program's version: the records must be in its layout, not in the older one a
// base just read was declared in.
void DeclarerPourEnregistrer()
{
    // The header is set ahead of the declarations, so one that consults it finds the program's
    // version.
    InitialiserVersionDuProgramme(EnteteBaseCourante());
    DeclarerToutesLesTables();
}
} // namespace

bool EnregistrerBaseCourante()
{
    DeclarerPourEnregistrer();
    return BaseCourante()->Enregistrer(NomBaseCourante(), false);
}

bool EnregistrerCopieBaseCourante()
{
    // Unlike the ordinary save, this creates no base when there is none. The file takes the
    // current base's name while the live tables come back to their state of before.
    TNetBase* base = BaseCourante();
    if (base == nullptr)
        return false;
    DeclarerPourEnregistrer();
    return base->Enregistrer(NomBaseCourante(), true);
}


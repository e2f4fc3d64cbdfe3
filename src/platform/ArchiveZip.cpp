/*
 * Reads, checks and writes zip archives through libzip, with the content of a member passing whole
 * through memory. A reader opens an archive and lists its members, inflates one under a bound, and
 * gives the bytes to the file writer only when the read succeeded. Restoring a base makes three
 * passes over one such reader: choose the targets, read each targeted member, then write, undoing
 * what was created when a write fails. Making an archive goes the other way: the sources are
 * loaded, libzip builds the archive in memory, and the finished bytes are written in one call.
 */
#include "platform/ArchiveZip.h"

#include "platform/EcritureSure.h"
#include "platform/LectureBornee.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

// Owns the libzip handle. zip_discard closes it without writing anything back, which suits an
// archive opened read-only.
struct TLecteurZip::Impl {
    zip_t* Archive = nullptr;
    ~Impl()
    {
        if (Archive != nullptr)
            zip_discard(Archive);
    }
};

// Defined here because the unique_ptr member can only be destroyed where Impl is a complete type.
TLecteurZip::TLecteurZip() = default;
TLecteurZip::~TLecteurZip() = default;

// Any earlier archive is dropped first, so after a failed opening there are no members and Lire
// answers Illisible.
EtatArchive TLecteurZip::Ouvrir(const fs::path& archive, size_t membresMax)
{
    FImpl.reset();
    FMembres.clear();
    std::error_code erreur;
    // A folder, or anything else that exists without being a regular file, gives Illisible;
    // Absente is kept for a path where nothing is found.
    if (!fs::is_regular_file(archive, erreur))
        return fs::exists(archive, erreur) ? EtatArchive::Illisible : EtatArchive::Absente;
    int code = 0;
    // ZIP_CHECKCONS asks libzip for extra consistency checks and makes the opening fail when they
    // do.
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (z == nullptr)
        return EtatArchive::Illisible;
    // The handle gets its owner before the first early return, so each return below releases it.
    auto impl = std::make_unique<Impl>();
    impl->Archive = z;
    const zip_int64_t nombre = zip_get_num_entries(z, 0);
    if (nombre < 0)
        return EtatArchive::Illisible;
    // Compared before the reserve, so that a huge count cannot ask for a huge allocation. A count
    // equal to the limit passes.
    if (uint64_t(nombre) > membresMax)
        return EtatArchive::TropGrande;
    std::vector<TMembreArchive> membres;
    membres.reserve(size_t(nombre));
    for (zip_int64_t i = 0; i < nombre; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The valid flags tell which fields libzip filled in. One member without a name or a size
        // refuses the whole archive.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE) || st.name == nullptr)
            return EtatArchive::Illisible;
        TMembreArchive m;
        m.Nom = st.name;
        m.Taille = st.size;
        m.Dossier = !m.Nom.empty() && m.Nom.back() == '/';
        membres.push_back(std::move(m));
    }
    // Both fields change together and only on success, so an index into Membres is also the libzip
    // index that Lire opens.
    FImpl = std::move(impl);
    FMembres = std::move(membres);
    return EtatArchive::Lue;
}

// `etat` may be null; otherwise it is set on success as well as on failure.
std::optional<std::string> TLecteurZip::Lire(size_t index, uint64_t borne, EtatArchive* etat) const
{
    const auto echec = [etat](EtatArchive e) -> std::optional<std::string> {
        if (etat)
            *etat = e;
        return std::nullopt;
    };
    if (!FImpl || index >= FMembres.size())
        return echec(EtatArchive::Illisible);
    const TMembreArchive& m = FMembres[index];
    // Tested before the buffer is allocated at the announced size. A size equal to the bound is
    // accepted.
    if (m.Taille > borne)
        return echec(EtatArchive::TropGrande);
    zip_file_t* f = zip_fopen_index(FImpl->Archive, index, 0);
    if (f == nullptr)
        return echec(EtatArchive::Illisible);
    // The announced size is not trusted: at most one byte past it is inflated, and a difference refused.
    std::string octets(size_t(m.Taille), '\0');
    zip_uint64_t lus = 0;
    bool erreur = false;
    // zip_fread may give fewer bytes than asked, hence the loop. A return of 0 is an early end:
    // with 10 bytes announced and reads of 6 then 0, `lus` stays at 6 and the member is refused
    // below.
    while (lus < m.Taille) {
        const zip_int64_t n = zip_fread(f, octets.data() + lus, m.Taille - lus);
        if (n <= 0) {
            erreur = n < 0;
            break;
        }
        lus += zip_uint64_t(n);
    }
    char reste = 0;
    // The extra read must return exactly 0: 1 means more data than announced and a negative value
    // an error at the end of the stream. For an empty member the loop does not run and this is the
    // only read.
    const bool depasse = !erreur && lus == m.Taille && zip_fread(f, &reste, 1) != 0;
    // Closing checks the member's checksum once all of it was read.
    const bool ferme = zip_fclose(f) == 0;
    if (erreur || depasse || lus != m.Taille || !ferme)
        return echec(EtatArchive::Illisible);
    if (etat)
        *etat = EtatArchive::Lue;
    return octets;
}

// A failed read is passed on with its own state before the target is touched; only a failed write
// gives EcritureImpossible.
EtatArchive TLecteurZip::Extraire(size_t index, const fs::path& cible, uint64_t borne) const
{
    EtatArchive etat = EtatArchive::Lue;
    const std::optional<std::string> octets = Lire(index, borne, &etat);
    if (!octets)
        return etat;
    OptionsEcriture options;
    options.Sauvegarder = false;
    return EcrireFichierSur(cible, *octets, options) ? EtatArchive::Lue : EtatArchive::EcritureImpossible;
}

// Decides on the text of the name alone, adding its parts to the folder one by one: "a/b.txt"
// gives a/b.txt under `dossier`, while "a//b" and "a/../b" give nothing.
std::optional<fs::path> CheminMembreDansDossier(const fs::path& dossier, std::string_view nom)
{
    // The length 3 is explicit because the set ends with a NUL, which a plain literal would drop.
    if (nom.empty() || nom.front() == '/' || nom.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
        return std::nullopt;
    // A folder member ends with "/": that one separator is not an empty part.
    if (nom.back() == '/')
        nom.remove_suffix(1);
    fs::path chemin = dossier;
    size_t debut = 0;
    // With `<=`, a name that still ends in "/" yields an empty last part and is refused: "ab//"
    // becomes "ab/", whose part at position 3 is empty. For "ab", `debut` goes to 3, past the size
    // of 2, and the loop ends.
    while (debut <= nom.size()) {
        const size_t fin = std::min(nom.find('/', debut), nom.size());
        const std::string_view partie = nom.substr(debut, fin - debut);
        if (partie.empty() || partie == "." || partie == "..")
            return std::nullopt;
        chemin /= std::string(partie);
        debut = fin + 1;
    }
    return chemin;
}

namespace {

// Only the last part of the name is searched, dot included: "x.d/Base.vok" gives ".VOK" and
// "x.d/Base" gives an empty string. The unsigned char matters because toupper is undefined for
// negative values.
std::string ExtensionMajuscule(std::string_view nom)
{
    const size_t barre = nom.rfind('/');
    const std::string_view fichier = barre == std::string_view::npos ? nom : nom.substr(barre + 1);
    const size_t point = fichier.rfind('.');
    std::string e(point == std::string_view::npos ? std::string_view() : fichier.substr(point));
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return e;
}

} // namespace

EtatArchive RestaurerBaseArchivee(const fs::path& archive, const fs::path& base, const TCompagnonRestaure& compagnon,
                                  uint64_t borne, std::string* enCause)
{
    const auto echec = [enCause](EtatArchive e, const std::string& membre) {
        if (enCause)
            *enCause = membre;
        return e;
    };
    TLecteurZip lecteur;
    if (const EtatArchive e = lecteur.Ouvrir(archive); e != EtatArchive::Lue)
        return echec(e, std::string());
    // Every target worked out before anything is written: one refused name writes nothing.
    std::vector<std::pair<size_t, fs::path>> cibles;
    bool avecBase = false;
    const fs::path dossier = base.parent_path();
    for (size_t i = 0; i < lecteur.Membres().size(); ++i) {
        const TMembreArchive& m = lecteur.Membres()[i];
        // Folder members have their names checked too, then are skipped: a folder is created only
        // when a file needs it.
        const std::optional<fs::path> propre = CheminMembreDansDossier(dossier, m.Nom);
        if (!propre)
            return echec(EtatArchive::NomRefuse, m.Nom);
        if (m.Dossier)
            continue;
        const std::string e = ExtensionMajuscule(m.Nom);
        // The base member is recognised by its extension at any depth, so "sub/X.vok" is written
        // as `base`. The `compagnon` function is tested before its call because an empty
        // std::function throws when called.
        if (e == ".VOK") {
            cibles.emplace_back(i, base);
            avecBase = true;
        } else if (std::optional<fs::path> cible = compagnon ? compagnon(e) : std::nullopt) {
            cibles.emplace_back(i, *cible);
        } else {
            cibles.emplace_back(i, *propre);
        }
    }
    if (!avecBase)
        return echec(EtatArchive::Illisible, std::string());
    // A damaged or truncated member is found before a file is written.
    for (const auto& [index, cible] : cibles) {
        EtatArchive etat = EtatArchive::Lue;
        // The content is dropped here and inflated again when written, which keeps one member at a
        // time in memory instead of all of them.
        if (!lecteur.Lire(index, borne, &etat))
            return echec(etat, lecteur.Membres()[index].Nom);
    }
    // Only what did not exist before is recorded, so undoing never deletes a file or folder that
    // was already there.
    std::vector<fs::path> crees;
    std::vector<fs::path> dossiersCrees;
    // Files go first, then folders in reverse order, because fs::remove refuses a folder that
    // still has something in it.
    const auto defaire = [&] {
        std::error_code erreur;
        for (const fs::path& f : crees)
            fs::remove(f, erreur);
        for (auto d = dossiersCrees.rbegin(); d != dossiersCrees.rend(); ++d)
            fs::remove(*d, erreur); // only when left empty
    };
    for (const auto& [index, cible] : cibles) {
        std::error_code erreur;
        // The folders a stored name asks for, the deepest last, so that a failure takes them back.
        std::vector<fs::path> manquants;
        // Must run before create_directories, after which nothing is missing. For a/b/c.txt with
        // no folder a, it finds a/b then a; they are recorded as a, a/b and undone as a/b, a. The
        // inner test stops at the root, which is its own parent.
        for (fs::path d = cible.parent_path(); !d.empty() && !fs::exists(d, erreur); d = d.parent_path()) {
            manquants.push_back(d);
            if (d == d.parent_path())
                break;
        }
        fs::create_directories(cible.parent_path(), erreur);
        dossiersCrees.insert(dossiersCrees.end(), manquants.rbegin(), manquants.rend());
        // Asked before the extraction, since afterwards the target exists either way.
        const bool existait = fs::exists(cible, erreur);
        if (const EtatArchive e = lecteur.Extraire(index, cible, borne); e != EtatArchive::Lue) {
            defaire();
            // A target not written is named by its path, for the user to see where.
            return echec(e, e == EtatArchive::EcritureImpossible ? cible.string() : lecteur.Membres()[index].Nom);
        }
        if (!existait)
            crees.push_back(cible);
    }
    return EtatArchive::Lue;
}

namespace {

// libzip's own objects, given back on every path.
struct TSourceZip {
    // Holds one reference to the source; zip_source_free gives back that reference only.
    zip_source_t* Source = nullptr;
    ~TSourceZip()
    {
        if (Source != nullptr)
            zip_source_free(Source);
    }
};

// The bytes of an archive kept in memory once libzip closed it.
std::optional<std::string> OctetsDeSource(zip_source_t* source)
{
    // zip_source_read returns 0 at the end and a negative value on error. The source is closed in
    // both cases, and an error gives nothing rather than the bytes read so far.
    if (zip_source_open(source) != 0)
        return std::nullopt;
    std::string octets;
    char tampon[65536];
    zip_int64_t n = 0;
    while ((n = zip_source_read(source, tampon, sizeof tampon)) > 0)
        octets.append(tampon, size_t(n));
    zip_source_close(source);
    if (n < 0)
        return std::nullopt;
    return octets;
}

} // namespace

EtatArchive EcrireArchiveZip(const fs::path& archive, const std::vector<TFichierAArchiver>& fichiers, uint64_t borne,
                             std::string* enCause, const std::function<void(int32_t)>& progression)
{
    const auto echec = [enCause](EtatArchive e, const std::string& nom) {
        if (enCause)
            *enCause = nom;
        return e;
    };
    // Every source read whole first: the archive is made from what was read, or not at all.
    std::vector<std::string> contenus;
    contenus.reserve(fichiers.size());
    for (const TFichierAArchiver& f : fichiers) {
        EtatLecture etat = EtatLecture::Lu;
        std::optional<std::string> octets = LireFichierBorne(f.Source, borne, &etat);
        if (!octets)
            return echec(etat == EtatLecture::TropGrand ? EtatArchive::TropGrande : EtatArchive::SourceIllisible,
                         f.Source.string());
        contenus.push_back(std::move(*octets));
    }
    zip_error_t erreur;
    zip_error_init(&erreur);
    TSourceZip memoire;
    memoire.Source = zip_source_buffer_create(nullptr, 0, 0, &erreur);
    if (memoire.Source == nullptr) {
        zip_error_fini(&erreur);
        return echec(EtatArchive::EcritureImpossible, archive.string());
    }
    // On success the archive takes over the reference held by `memoire`; on failure it stays with
    // `memoire`, whose destructor frees it.
    zip_t* z = zip_open_from_source(memoire.Source, ZIP_TRUNCATE, &erreur);
    zip_error_fini(&erreur);
    if (z == nullptr)
        return echec(EtatArchive::EcritureImpossible, archive.string());
    // The archive's close frees its source: kept for the bytes read after it.
    zip_source_keep(memoire.Source);
    for (size_t i = 0; i < fichiers.size(); ++i) {
        // The bytes are not copied: libzip reads them during zip_close, so `contenus` must stay
        // unchanged until then.
        zip_source_t* s = zip_source_buffer(z, contenus[i].data(), contenus[i].size(), 0);
        // A successful add takes over `s`; after a failed one it is still ours to free. With
        // ZIP_FL_OVERWRITE, a later file of the same name replaces the earlier one.
        if (s == nullptr || zip_file_add(z, fichiers[i].Nom.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (s != nullptr)
                zip_source_free(s);
            zip_discard(z);
            return echec(EtatArchive::EcritureImpossible, fichiers[i].Nom);
        }
    }
    // The step of 0.01 limits the calls to about one per percent, and 0.5 rounds: 0.426 is
    // reported as 43. libzip keeps the address of `progression`, which lives until zip_close has
    // returned.
    if (progression)
        zip_register_progress_callback_with_state(
            z, 0.01,
            [](zip_t*, double fait, void* etat) {
                (*static_cast<const std::function<void(int32_t)>*>(etat))(int32_t(fait * 100 + 0.5));
            },
            nullptr, const_cast<std::function<void(int32_t)>*>(&progression));
    // The deflating happens here. A failed close leaves the handle open, so it must be discarded.
    if (zip_close(z) != 0) {
        zip_discard(z);
        return echec(EtatArchive::EcritureImpossible, archive.string());
    }
    const std::optional<std::string> octets = OctetsDeSource(memoire.Source);
    if (!octets)
        return echec(EtatArchive::EcritureImpossible, archive.string());
    OptionsEcriture options;
    options.Sauvegarder = false;
    if (!EcrireFichierSur(archive, *octets, options))
        return echec(EtatArchive::EcritureImpossible, archive.string());
    return EtatArchive::Lue;
}

#include "platform/ArchiveZip.h"

#include "platform/EcritureSure.h"

#include <zip.h>

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

struct TLecteurZip::Impl {
    zip_t* Archive = nullptr;
    ~Impl()
    {
        if (Archive != nullptr)
            zip_discard(Archive);
    }
};

TLecteurZip::TLecteurZip() = default;
TLecteurZip::~TLecteurZip() = default;

EtatArchive TLecteurZip::Ouvrir(const fs::path& archive, size_t membresMax)
{
    FImpl.reset();
    FMembres.clear();
    std::error_code erreur;
    if (!fs::is_regular_file(archive, erreur))
        return fs::exists(archive, erreur) ? EtatArchive::Illisible : EtatArchive::Absente;
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (z == nullptr)
        return EtatArchive::Illisible;
    auto impl = std::make_unique<Impl>();
    impl->Archive = z;
    const zip_int64_t nombre = zip_get_num_entries(z, 0);
    if (nombre < 0)
        return EtatArchive::Illisible;
    if (uint64_t(nombre) > membresMax)
        return EtatArchive::TropGrande;
    std::vector<TMembreArchive> membres;
    membres.reserve(size_t(nombre));
    for (zip_int64_t i = 0; i < nombre; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE) || st.name == nullptr)
            return EtatArchive::Illisible;
        TMembreArchive m;
        m.Nom = st.name;
        m.Taille = st.size;
        m.Dossier = !m.Nom.empty() && m.Nom.back() == '/';
        membres.push_back(std::move(m));
    }
    FImpl = std::move(impl);
    FMembres = std::move(membres);
    return EtatArchive::Lue;
}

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
    if (m.Taille > borne)
        return echec(EtatArchive::TropGrande);
    zip_file_t* f = zip_fopen_index(FImpl->Archive, index, 0);
    if (f == nullptr)
        return echec(EtatArchive::Illisible);
    // The announced size is not trusted: at most one byte past it is inflated, and a difference refused.
    std::string octets(size_t(m.Taille), '\0');
    zip_uint64_t lus = 0;
    bool erreur = false;
    while (lus < m.Taille) {
        const zip_int64_t n = zip_fread(f, octets.data() + lus, m.Taille - lus);
        if (n <= 0) {
            erreur = n < 0;
            break;
        }
        lus += zip_uint64_t(n);
    }
    char reste = 0;
    const bool depasse = !erreur && lus == m.Taille && zip_fread(f, &reste, 1) != 0;
    // Closing checks the member's checksum once all of it was read.
    const bool ferme = zip_fclose(f) == 0;
    if (erreur || depasse || lus != m.Taille || !ferme)
        return echec(EtatArchive::Illisible);
    if (etat)
        *etat = EtatArchive::Lue;
    return octets;
}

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

std::optional<fs::path> CheminMembreDansDossier(const fs::path& dossier, std::string_view nom)
{
    if (nom.empty() || nom.front() == '/' || nom.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
        return std::nullopt;
    // A folder member ends with "/": that one separator is not an empty part.
    if (nom.back() == '/')
        nom.remove_suffix(1);
    fs::path chemin = dossier;
    size_t debut = 0;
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

EtatArchive RestaurerBaseArchivee(const fs::path& archive, const fs::path& base, uint64_t borne)
{
    TLecteurZip lecteur;
    if (const EtatArchive e = lecteur.Ouvrir(archive); e != EtatArchive::Lue)
        return e;
    // Every target worked out before anything is written: one refused name writes nothing.
    std::vector<std::pair<size_t, fs::path>> cibles;
    bool avecBase = false;
    const fs::path dossier = base.parent_path();
    for (size_t i = 0; i < lecteur.Membres().size(); ++i) {
        const TMembreArchive& m = lecteur.Membres()[i];
        const std::optional<fs::path> propre = CheminMembreDansDossier(dossier, m.Nom);
        if (!propre)
            return EtatArchive::NomRefuse;
        if (m.Dossier)
            continue;
        const std::string e = ExtensionMajuscule(m.Nom);
        if (e == ".VOK") {
            cibles.emplace_back(i, base);
            avecBase = true;
        } else if (e == ".CFG" || e == ".IMP") {
            fs::path cible = base;
            cible.replace_extension(e == ".CFG" ? ".cfg" : ".imp");
            cibles.emplace_back(i, cible);
        } else {
            cibles.emplace_back(i, *propre);
        }
    }
    if (!avecBase)
        return EtatArchive::Illisible;
    for (const auto& [index, cible] : cibles) {
        std::error_code erreur;
        fs::create_directories(cible.parent_path(), erreur);
        if (const EtatArchive e = lecteur.Extraire(index, cible, borne); e != EtatArchive::Lue)
            return e;
    }
    return EtatArchive::Lue;
}

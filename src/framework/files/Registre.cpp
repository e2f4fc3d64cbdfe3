#include "framework/files/Registre.h"
#include "platform/TexteAscii.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/DossiersUtilisateur.h"

namespace fs = std::filesystem;

std::string CleRacine;
int32_t NombreBasesMemorisees = 5;

namespace {

std::unique_ptr<TRegistre> LeRegistre;

std::string Borner(std::string_view texte, size_t longueur)
{
    return std::string(texte.substr(0, std::min(texte.size(), longueur)));
}

std::string Guillemets(std::string_view s)
{
    return "\"" + std::string(s) + "\"";
}

std::string Session()
{
    return CleRacine + "Session";
}

// The folder part of a file name, with its final separator ("" when it has none).
std::string DossierDe(const std::string& fichier)
{
    size_t p = fichier.find_last_of("/\\");
    return p == std::string::npos ? std::string() : fichier.substr(0, p + 1);
}

std::string ExtensionDe(const std::string& fichier)
{
    size_t p = fichier.find_last_of("./\\");
    return p == std::string::npos || fichier[p] != '.' ? std::string() : fichier.substr(p);
}

bool DossierExiste(const std::string& dossier)
{
    std::error_code ec;
    return !dossier.empty() && fs::is_directory(dossier, ec);
}

} // namespace

void TRegistre::EcrireValeur(std::string_view chemin, std::string_view nom, std::string_view texte)
{
    EcrireValeurRacine(RegistryRoot::CurrentUser, chemin, nom, texte);
}

void TRegistre::EcrireValeurRacine(RegistryRoot racine, std::string_view chemin, std::string_view nom,
                                   std::string_view texte)
{
    Erreur = false;
    std::string cle = Borner(chemin, LongueurMaxCheminRegistre);
    std::string valeur = Borner(nom, LongueurMaxCheminRegistre);
    std::optional<RegistryStore> store = RegistryStore::ForRoot(racine);
    if (!store || !store->CreateKey(cle)) {
        Erreur = true;
        DernierMessage = "CreateKey failed for path " + Guillemets(cle);
        return;
    }
    if (!store->WriteString(cle, valeur, texte)) {
        Erreur = true;
        DernierMessage = "RegSetValueEx failed for path " + Guillemets(cle) + " key " + Guillemets(valeur);
    }
}

void TRegistre::EcrireValeurs(std::string_view chemin,
                              const std::vector<std::pair<std::string, std::string>>& valeurs)
{
    Erreur = false;
    std::string cle = Borner(chemin, LongueurMaxCheminRegistre);
    std::vector<std::pair<std::string, std::string>> bornees;
    bornees.reserve(valeurs.size());
    for (const auto& [nom, texte] : valeurs)
        bornees.emplace_back(Borner(nom, LongueurMaxCheminRegistre), texte);
    if (!RegistryStore::User().WriteStrings(cle, bornees)) {
        Erreur = true;
        DernierMessage = "RegSetValueEx failed for path " + Guillemets(cle);
    }
}

std::string TRegistre::LireValeur(std::string_view chemin, std::string_view nom)
{
    return LireValeurRacine(RegistryRoot::CurrentUser, chemin, nom);
}

std::string TRegistre::LireValeurRacine(RegistryRoot racine, std::string_view chemin, std::string_view nom)
{
    Erreur = false;
    std::string cle = Borner(chemin, LongueurMaxCheminRegistre);
    std::string valeur = Borner(nom, LongueurMaxCheminRegistre);
    std::optional<RegistryStore> store = RegistryStore::ForRoot(racine);
    if (!store || !store->KeyExists(cle)) {
        Erreur = true;
        DernierMessage = "OpenKey failed for path " + Guillemets(cle);
        return {};
    }
    std::optional<std::string> lu = store->ReadString(cle, valeur);
    if (!lu) {
        Erreur = true;
        DernierMessage = "Key " + Guillemets(valeur) + " not found in path " + Guillemets(cle);
        return {};
    }
    std::string texte = Borner(*lu, LongueurMaxValeurRegistre);
    return texte.substr(0, texte.find('\0'));
}

TRegistre* Registre()
{
    return LeRegistre.get();
}

void InitialiserRegistre(const TypeVersion& version)
{
    LeRegistre = std::make_unique<TRegistre>();
    CleRacine = "Software\\Tarvesk\\" + NomVersion(version) + "\\" + std::to_string(version.Majeure) + "." +
                std::to_string(version.Mineure) + "\\";
    LireNombreBasesMemorisees();
}

void LibererRegistre()
{
    LeRegistre.reset();
    CleRacine.clear();
}

void EcrireValeurSession(std::string_view nom, std::string_view texte)
{
    if (LeRegistre)
        LeRegistre->EcrireValeur(Session(), nom, texte);
}

std::string LireValeurSession(std::string_view nom)
{
    if (!LeRegistre)
        return {};
    std::string texte = LeRegistre->LireValeur(Session(), nom);
    return LeRegistre->Erreur ? std::string() : texte;
}

std::string LireBaseMemorisee(int n)
{
    return LireValeurSession("Base " + std::to_string(n));
}

void MemoriserBase(std::string_view fichier)
{
    if (!LeRegistre)
        return;
    std::string lues[NombreMaxBasesMemorisees + 1];
    int arret = NombreMaxBasesMemorisees;
    for (int i = 1; i <= NombreMaxBasesMemorisees; ++i) {
        lues[i] = LeRegistre->LireValeur(Session(), "Base " + std::to_string(i));
        // Paths compare exactly: two bases whose names differ by case are two files here.
        if (LeRegistre->Erreur || lues[i].empty() || lues[i] == fichier) {
            arret = i;
            break;
        }
    }
    std::vector<std::pair<std::string, std::string>> valeurs;
    valeurs.reserve(size_t(arret));
    for (int i = arret; i >= 2; --i)
        valeurs.emplace_back("Base " + std::to_string(i), lues[i - 1]);
    valeurs.emplace_back("Base 1", std::string(fichier));
    LeRegistre->EcrireValeurs(Session(), valeurs);
}

void LireNombreBasesMemorisees()
{
    std::string texte = LireValeurSession("NombreBasesMemorisees");
    int32_t n = 0;
    auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    if (texte.empty() || ec != std::errc() || fin != texte.data() + texte.size()) {
        NombreBasesMemorisees = 5;
        EcrireNombreBasesMemorisees();
        return;
    }
    NombreBasesMemorisees = n;
}

void EcrireNombreBasesMemorisees()
{
    EcrireValeurSession("NombreBasesMemorisees", std::to_string(NombreBasesMemorisees));
}

std::string CheminBaseParDefaut(std::string_view extension, std::string_view sousDossier)
{
    std::string e(extension);
    if (e.empty() || e[0] != '.')
        e.insert(e.begin(), '.');
    std::string resultat;
    bool lu = false;
    if (LeRegistre) {
        resultat = LeRegistre->LireValeur(Session(), "Base 1");
        lu = !LeRegistre->Erreur;
    }
    if (!lu) {
        resultat = DossierProgramme() + std::string(sousDossier) + "*" + e;
    } else {
        std::error_code ec;
        if (!EgauxSansCasseAscii(ExtensionDe(resultat), e) && !fs::exists(resultat, ec))
            resultat = DossierDe(resultat) + "*" + e;
    }
    if (!DossierExiste(DossierDe(resultat)))
        resultat = "*" + e;
    return resultat;
}

std::string TextePlacementFenetre(const PlacementFenetre& p)
{
    return std::to_string(p.Maximisee ? 1 : 0) + ";" + std::to_string(p.Haut) + ";" + std::to_string(p.Gauche) +
           ";" + std::to_string(p.Bas) + ";" + std::to_string(p.Droite);
}

std::optional<PlacementFenetre> LireTextePlacementFenetre(std::string_view texte)
{
    int32_t champs[5];
    size_t n = 0, debut = 0;
    while (true) {
        size_t fin = texte.find(';', debut);
        std::string_view champ = texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        if (n == 5)
            return std::nullopt;
        auto [p, ec] = std::from_chars(champ.data(), champ.data() + champ.size(), champs[n]);
        if (champ.empty() || ec != std::errc() || p != champ.data() + champ.size())
            return std::nullopt;
        ++n;
        if (fin == std::string_view::npos)
            break;
        debut = fin + 1;
    }
    if (n != 5)
        return std::nullopt;
    return PlacementFenetre{champs[0] == 1, champs[1], champs[2], champs[3], champs[4]};
}

namespace {

std::string CleFenetres(const std::vector<std::string>& parties)
{
    std::string cle = CleRacine + "Windows";
    for (const std::string& p : parties)
        cle += "\\" + p;
    return cle;
}

} // namespace

void SauverPlacementFenetre(std::string_view nomClasse, const std::vector<std::string>& parties,
                            std::string_view suffixe, const PlacementFenetre& placement)
{
    if (LeRegistre)
        LeRegistre->EcrireValeur(CleFenetres(parties), std::string(nomClasse) + std::string(suffixe),
                               TextePlacementFenetre(placement));
}

std::optional<PlacementFenetre> RestaurerPlacementFenetre(std::string_view nomClasse,
                                                          const std::vector<std::string>& parties,
                                                          std::string_view suffixe, const RectangleEcran& bureau)
{
    if (!LeRegistre)
        return std::nullopt;
    std::string texte = LeRegistre->LireValeur(CleFenetres(parties), std::string(nomClasse) + std::string(suffixe));
    std::optional<PlacementFenetre> p = LireTextePlacementFenetre(texte);
    if (!p)
        return std::nullopt;
    int64_t droite = int64_t(bureau.Gauche) + bureau.Largeur, bas = int64_t(bureau.Haut) + bureau.Hauteur;
    bool dedans = p->Gauche >= bureau.Gauche && p->Haut >= bureau.Haut && p->Droite <= droite && p->Bas <= bas;
    if (p->Maximisee || dedans)
        return p;
    return std::nullopt;
}

void PositionParDefautFenetre(int mode, int32_t largeur, int32_t hauteur, const RectangleEcran& ecran,
                              const RectangleEcran& bureau, const RectangleEcran* parent, int32_t& gauche,
                              int32_t& haut)
{
    auto auPlusTot = [&] {
        gauche = std::max(gauche, bureau.Gauche);
        haut = std::max(haut, bureau.Haut);
    };
    switch (mode) {
    case 4:
        gauche = (ecran.Largeur - largeur) / 2;
        haut = (ecran.Hauteur - hauteur) / 2;
        auPlusTot();
        break;
    case 5:
        gauche = (bureau.Largeur - largeur) / 2;
        haut = (bureau.Hauteur - hauteur) / 2;
        break;
    case 6:
    case 7:
        if (parent) {
            gauche = parent->Gauche + (parent->Largeur - largeur) / 2;
            haut = parent->Haut + (parent->Hauteur - hauteur) / 2;
        } else {
            gauche = (ecran.Largeur - largeur) / 2;
            haut = (ecran.Hauteur - hauteur) / 2;
        }
        auPlusTot();
        break;
    default:
        gauche = 0;
        haut = 0;
        break;
    }
}

std::string DossierProgramme()
{
    static const std::string dossier = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec)
            return std::string();
        std::string d = exe.parent_path().string();
        if (d.empty() || d.back() != '/')
            d += '/';
        return d;
    }();
    return dossier;
}

std::string DossierArchivesParDefaut()
{
    return (DossierDonneesUtilisateur() / "ARCHIVES").string();
}

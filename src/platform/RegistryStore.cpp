/*
 * Keeps keys and their text or binary values in one text file that is parsed, changed in memory
 * and rewritten whole. A public operation normalises the key path, then passes a lambda to Lire,
 * under a shared lock, or to Modifier, under an exclusive one. These load the file and run the
 * lambda, and Modifier saves when it reports a change. No content is kept between calls, so each
 * operation reads the file again. Key paths and value names are matched without regard to ASCII
 * case but keep their stored spelling.
 */
#include "platform/RegistryStore.h"
#include "platform/TexteAscii.h"

#include "platform/DossiersUtilisateur.h"
#include "platform/EcritureSure.h"
#include "platform/LectureBornee.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A file larger than this is not ours: it is refused rather than read.
constexpr std::uintmax_t TailleMaximale = 16u * 1024u * 1024u;

// Donnees holds raw bytes for both kinds. Binaire chooses the written form, and decides whether
// ReadString or ReadBinary will return the value.
struct Valeur {
    std::string Nom;
    bool Binaire = false;
    std::string Donnees;
};

// Keys form a flat list, not a tree. A parent need not have its own entry: "A\B" alone is enough
// for KeyExists to find "A".
struct Cle {
    std::string Chemin; // normalised: names joined by one "\", no leading or final separator
    std::vector<Valeur> Valeurs;
};

struct Contenu {
    std::vector<Cle> Cles;
};

// "\A\\B\" -> "A\B": empty names are dropped. Empty when no name remains (the root itself).
std::string Normaliser(std::string_view chemin)
{
    std::string r;
    size_t i = 0;
    while (i <= chemin.size()) {
        size_t j = chemin.find('\\', i);
        if (j == std::string_view::npos)
            j = chemin.size();
        if (j > i) {
            if (!r.empty())
                r += '\\';
            r.append(chemin.substr(i, j - i));
        }
        // After the last name j is the size, so i becomes size + 1 and the loop ends; a final
        // separator only gives one more empty name, which is dropped.
        i = j + 1;
    }
    return r;
}

// The key's parent path is a strict prefix followed by a separator.
bool EstSous(std::string_view chemin, std::string_view parent)
{
    // The empty path is the root, above every named key. SubKeys relies on this to list the top
    // level.
    if (parent.empty())
        return !chemin.empty();
    // The size test must come first, as it makes the index valid. The separator test keeps "AB\C"
    // from passing as a descendant of "A".
    return chemin.size() > parent.size() && chemin[parent.size()] == '\\' &&
           EgauxSansCasseAscii(chemin.substr(0, parent.size()), parent);
}

// ---- text form ----------------------------------------------------------------------------------------------

const char Hexa[] = "0123456789abcdef";

int ValeurHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = MinusculeAscii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Section names: control characters, "%", "[" and "]" are written %XX.
std::string EcrireSection(std::string_view s)
{
    std::string r;
    for (unsigned char c : s) {
        // "%" is escaped too, so that LireSection gets the exact name back: "a]b" is written
        // "a%5Db", and a name that really holds "%5D" is written "%255D". An escaped line break
        // keeps the header on one line.
        if (c < 0x20 || c == 0x7F || c == '%' || c == '[' || c == ']') {
            r += '%';
            r += Hexa[c >> 4];
            r += Hexa[c & 15];
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

std::optional<std::string> LireSection(std::string_view s)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            r += s[i];
            continue;
        }
        // Two digits must follow: in "%41" i + 2 is 2 and the size 3, which passes; "%4" is
        // refused.
        if (i + 2 >= s.size())
            return std::nullopt;
        int h = ValeurHexa(s[i + 1]), l = ValeurHexa(s[i + 2]);
        if (h < 0 || l < 0)
            return std::nullopt;
        r += static_cast<char>(h * 16 + l);
        i += 2;
    }
    return r;
}

// Quoted texts: \\ \" \n \r \t and \xHH for the other control characters.
std::string Citer(std::string_view s)
{
    std::string r = "\"";
    // The unsigned type matters: a byte from 0x80 up, as in UTF-8 letters, could be negative as a
    // plain char, pass for a control character and give a negative index into Hexa.
    for (unsigned char c : s) {
        switch (c) {
        case '\\': r += "\\\\"; break;
        case '"': r += "\\\""; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                r += "\\x";
                r += Hexa[c >> 4];
                r += Hexa[c & 15];
            } else {
                r += static_cast<char>(c);
            }
        }
    }
    r += '"';
    return r;
}

// Reads a quoted text at s[i]; i moves past its closing quote.
std::optional<std::string> LireCitation(std::string_view s, size_t& i)
{
    if (i >= s.size() || s[i] != '"')
        return std::nullopt;
    std::string r;
    for (++i; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            // The caller goes on from i, to find the "=" after a name or to check that nothing
            // follows a value.
            ++i;
            return r;
        }
        if (c != '\\') {
            r += c;
            continue;
        }
        if (++i >= s.size())
            return std::nullopt;
        switch (s[i]) {
        case '\\': r += '\\'; break;
        case '"': r += '"'; break;
        case 'n': r += '\n'; break;
        case 'r': r += '\r'; break;
        case 't': r += '\t'; break;
        case 'x': {
            if (i + 2 >= s.size())
                return std::nullopt;
            int h = ValeurHexa(s[i + 1]), l = ValeurHexa(s[i + 2]);
            if (h < 0 || l < 0)
                return std::nullopt;
            r += static_cast<char>(h * 16 + l);
            i += 2;
            break;
        }
        default:
            // An unknown escape refuses the whole text rather than guess at its meaning.
            return std::nullopt;
        }
    }
    // The text ended without its closing quote, as in a line cut short.
    return std::nullopt;
}

// Turns pairs of digits into bytes. Commas are skipped between pairs, so "01,ff" and "01ff" both
// give two bytes, and an empty text gives an empty value. A lone digit refuses the whole text:
// "0,1" fails because the comma is taken as the second digit.
std::optional<std::string> LireHexa(std::string_view s)
{
    std::string r;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ',') {
            ++i;
            continue;
        }
        if (i + 1 >= s.size())
            return std::nullopt;
        int h = ValeurHexa(s[i]), l = ValeurHexa(s[i + 1]);
        if (h < 0 || l < 0)
            return std::nullopt;
        r += static_cast<char>(h * 16 + l);
        i += 2;
    }
    return r;
}

// The pointer goes into the vector, so it holds only until a key is added or removed.
Cle* TrouverCle(Contenu& c, std::string_view chemin)
{
    for (Cle& k : c.Cles)
        if (EgauxSansCasseAscii(k.Chemin, chemin))
            return &k;
    return nullptr;
}

// Adding a key may move the others in memory; a Cle pointer or reference obtained earlier must not
// be used after this call.
Cle& AssurerCle(Contenu& c, const std::string& chemin)
{
    if (Cle* k = TrouverCle(c, chemin))
        return *k;
    c.Cles.push_back(Cle{chemin, {}});
    return c.Cles.back();
}

Valeur* TrouverValeur(Cle& k, std::string_view nom)
{
    for (Valeur& v : k.Valeurs)
        if (EgauxSansCasseAscii(v.Nom, nom))
            return &v;
    return nullptr;
}

// Lines that cannot be read are skipped: a damaged line costs its own value, never the file.
Contenu Analyser(std::string_view texte)
{
    Contenu c;
    Cle* courante = nullptr;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string_view::npos)
            fin = texte.size();
        std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        if (ligne.empty() || ligne[0] == ';')
            continue;
        if (ligne[0] == '[') {
            // Cleared before the header is checked: if it proves unreadable, the values below it
            // are dropped instead of landing in the previous key.
            courante = nullptr;
            if (ligne.back() != ']')
                continue;
            auto nom = LireSection(ligne.substr(1, ligne.size() - 2));
            if (!nom)
                continue;
            std::string chemin = Normaliser(*nom);
            // A path that appears in two headers yields one key, and the values of both sections
            // are gathered there.
            if (!chemin.empty())
                courante = &AssurerCle(c, chemin);
            continue;
        }
        if (courante == nullptr)
            continue;
        size_t i = 0;
        auto nom = LireCitation(ligne, i);
        // The "=" must touch the closing quote; a space between them makes the line unreadable.
        if (!nom || i >= ligne.size() || ligne[i] != '=')
            continue;
        ++i;
        Valeur v;
        v.Nom = *nom;
        if (ligne.substr(i, 4) == "hex:") {
            auto octets = LireHexa(ligne.substr(i + 4));
            if (!octets)
                continue;
            v.Binaire = true;
            v.Donnees = std::move(*octets);
        } else {
            auto donnees = LireCitation(ligne, i);
            // Text after the closing quote refuses the line, so a value is never taken from part
            // of it.
            if (!donnees || i != ligne.size())
                continue;
            v.Donnees = std::move(*donnees);
        }
        // When a name is repeated in a key, the last line wins but keeps the place of the first.
        if (Valeur* existante = TrouverValeur(*courante, v.Nom))
            *existante = std::move(v);
        else
            courante->Valeurs.push_back(std::move(v));
    }
    return c;
}

// Writes the form that Analyser reads, in the order of the vectors. Only parsed content comes out,
// so comments added by hand and lines that were skipped disappear at the next save.
std::string Formater(const Contenu& c)
{
    std::string r = "; VOK\n";
    for (const Cle& k : c.Cles) {
        r += "\n[" + EcrireSection(k.Chemin) + "]\n";
        for (const Valeur& v : k.Valeurs) {
            r += Citer(v.Nom) + "=";
            if (v.Binaire) {
                r += "hex:";
                for (size_t i = 0; i < v.Donnees.size(); ++i) {
                    unsigned char o = static_cast<unsigned char>(v.Donnees[i]);
                    // The comma goes before each byte but the first: the bytes 1 and 255 give
                    // "hex:01,ff".
                    if (i > 0)
                        r += ',';
                    r += Hexa[o >> 4];
                    r += Hexa[o & 15];
                }
            } else {
                r += Citer(v.Donnees);
            }
            r += '\n';
        }
    }
    return r;
}

// ---- file access under a lock -------------------------------------------------------------------------------

class Verrou {
public:
    // The lock is held on a neighbouring file, "registre.ini.lock" for "registre.ini", and never
    // on the data file. Readers come through here too, so even a read can create the folder and
    // the lock file.
    Verrou(const fs::path& fichier, bool exclusif)
    {
        std::error_code ec;
        fs::path dossier = fichier.parent_path();
        if (!dossier.empty() && !fs::is_directory(dossier, ec)) {
            fs::create_directories(dossier, ec);
            // Reached only when the folder was not there: an existing folder keeps its
            // permissions.
            fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::replace, ec);
        }
        fs::path chemin = fichier;
        chemin += ".lock";
        // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, which would
        // hold the lock after this object is gone.
        FDescripteur = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (FDescripteur >= 0) {
            // flock waits for the other holders; a signal may break the wait, and it is then
            // started again.
            while (::flock(FDescripteur, exclusif ? LOCK_EX : LOCK_SH) != 0 && errno == EINTR) {
            }
        }
    }
    ~Verrou()
    {
        if (FDescripteur >= 0)
            ::close(FDescripteur); // releases the lock
    }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    bool Pris() const { return FDescripteur >= 0; }

private:
    int FDescripteur = -1;
};

// The file's content; none when it exists but cannot be read (or is too large to be ours).
std::optional<Contenu> Charger(const fs::path& fichier)
{
    // Absent and unreadable must stay apart. A missing file counts as empty, so the first write
    // can create it; an unreadable one gives none, so that Modifier stops before replacing content
    // it could not load.
    EtatLecture etat = EtatLecture::Lu;
    std::optional<std::string> texte = LireFichierBorne(fichier, TailleMaximale, &etat);
    if (etat == EtatLecture::Absent)
        return Contenu{};
    if (!texte)
        return std::nullopt;
    return Analyser(*texte);
}

bool Enregistrer(const fs::path& fichier, const Contenu& c)
{
    return EcrireFichierSur(fichier, Formater(c), fs::perms::owner_read | fs::perms::owner_write);
}

// On failure the answer is the empty value of f's return type: false, none or an empty list, which
// callers cannot tell from "not found". The content dies on return, so f must give back copies and
// not pointers into it.
template <class F>
auto Lire(const fs::path& fichier, F&& f) -> decltype(f(std::declval<Contenu&>()))
{
    Verrou verrou(fichier, false);
    if (!verrou.Pris())
        return {};
    auto c = Charger(fichier);
    if (!c)
        return {};
    return f(*c);
}

// f changes the content and answers whether it did; the file is rewritten only then.
template <class F>
bool Modifier(const fs::path& fichier, F&& f)
{
    // Held from the load to the end of the save; otherwise two processes could load the same
    // content and the second save would erase the first one's change.
    Verrou verrou(fichier, true);
    if (!verrou.Pris())
        return false;
    auto c = Charger(fichier);
    if (!c)
        return false;
    // None means failure, false means nothing to save and counts as success, true asks for the
    // save, whose result becomes the answer.
    std::optional<bool> change = f(*c);
    if (!change)
        return false;
    return !*change || Enregistrer(fichier, *c);
}

// The static lives inside the function, so it is ready at first use even from another static's
// constructor. It has no lock of its own.
fs::path& FichierUtilisateurImpose()
{
    static fs::path fichier;
    return fichier;
}

} // namespace

RegistryStore::RegistryStore(std::filesystem::path fichier) : FFichier(std::move(fichier)) {}

// The path set by SetUserFile comes first. If no configuration folder is known the store gets an
// empty path, and its operations then answer false, none or an empty list without touching a file.
RegistryStore RegistryStore::User()
{
    if (!FichierUtilisateurImpose().empty())
        return RegistryStore(FichierUtilisateurImpose());
    fs::path dossier = DossierConfigurationUtilisateur();
    return RegistryStore(dossier.empty() ? fs::path() : dossier / "registre.ini");
}

// Stores made earlier keep their own path; only later calls of User see the new one, and an empty
// path restores the usual place.
void RegistryStore::SetUserFile(std::filesystem::path fichier)
{
    FichierUtilisateurImpose() = std::move(fichier);
}

std::optional<RegistryStore> RegistryStore::ForRoot(RegistryRoot racine)
{
    if (racine != RegistryRoot::CurrentUser)
        return std::nullopt;
    return User();
}

bool RegistryStore::CreateKey(std::string_view cle)
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return false;
    return Modifier(FFichier, [&](Contenu& c) -> std::optional<bool> {
        // An existing key is a success without a save: false here says "unchanged", and Modifier
        // answers true.
        if (TrouverCle(c, chemin) != nullptr)
            return false;
        c.Cles.push_back(Cle{chemin, {}});
        return true;
    });
}

bool RegistryStore::KeyExists(std::string_view cle) const
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return false;
    return Lire(FFichier, [&](Contenu& c) {
        return std::any_of(c.Cles.begin(), c.Cles.end(), [&](const Cle& k) {
            return EgauxSansCasseAscii(k.Chemin, chemin) || EstSous(k.Chemin, chemin);
        });
    });
}

bool RegistryStore::DeleteKey(std::string_view cle)
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return false;
    // Modifier also answers true when nothing changed, so whether the key was there has to be
    // carried out of the lambda separately.
    bool existait = false;
    bool ok = Modifier(FFichier, [&](Contenu& c) -> std::optional<bool> {
        auto fin = std::remove_if(c.Cles.begin(), c.Cles.end(), [&](const Cle& k) {
            // The whole branch goes: deleting "A" removes "A" and "A\B" but leaves "AB".
            return EgauxSansCasseAscii(k.Chemin, chemin) || EstSous(k.Chemin, chemin);
        });
        existait = fin != c.Cles.end();
        c.Cles.erase(fin, c.Cles.end());
        return existait;
    });
    return ok && existait;
}

std::optional<std::string> RegistryStore::ReadString(std::string_view cle, std::string_view nom) const
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return std::nullopt;
    return Lire(FFichier, [&](Contenu& c) -> std::optional<std::string> {
        Cle* k = TrouverCle(c, chemin);
        Valeur* v = k != nullptr ? TrouverValeur(*k, nom) : nullptr;
        // A binary value is not converted: it reads as none here, just as a text does in
        // ReadBinary.
        if (v == nullptr || v->Binaire)
            return std::nullopt;
        return v->Donnees;
    });
}

std::optional<std::vector<uint8_t>> RegistryStore::ReadBinary(std::string_view cle, std::string_view nom) const
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return std::nullopt;
    return Lire(FFichier, [&](Contenu& c) -> std::optional<std::vector<uint8_t>> {
        Cle* k = TrouverCle(c, chemin);
        Valeur* v = k != nullptr ? TrouverValeur(*k, nom) : nullptr;
        if (v == nullptr || !v->Binaire)
            return std::nullopt;
        return std::vector<uint8_t>(v->Donnees.begin(), v->Donnees.end());
    });
}

namespace {

// Shared by WriteString and WriteBinary. A missing key is created along with its value, and an
// existing value may change kind.
bool EcrireValeur(const fs::path& fichier, std::string_view cle, std::string_view nom, bool binaire,
                  std::string donnees)
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || fichier.empty())
        return false;
    return Modifier(fichier, [&](Contenu& c) -> std::optional<bool> {
        Cle& k = AssurerCle(c, chemin);
        Valeur* v = TrouverValeur(k, nom);
        if (v == nullptr) {
            k.Valeurs.push_back(Valeur{std::string(nom), binaire, std::move(donnees)});
            return true;
        }
        // Writing the same value again succeeds without rewriting the file. The comparison must
        // precede the move below, which empties `donnees`.
        if (v->Binaire == binaire && v->Donnees == donnees)
            return false;
        v->Binaire = binaire;
        v->Donnees = std::move(donnees);
        return true;
    });
}

} // namespace

bool RegistryStore::WriteString(std::string_view cle, std::string_view nom, std::string_view valeur)
{
    return EcrireValeur(FFichier, cle, nom, false, std::string(valeur));
}

// Writes all the texts under one lock with at most one save, so other users of the store see none
// or all of them. Repeated calls of WriteString would load and save for each value and let others
// in between. If a name comes twice in the list, the last one stands.
bool RegistryStore::WriteStrings(std::string_view cle, const std::vector<std::pair<std::string, std::string>>& valeurs)
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return false;
    return Modifier(FFichier, [&](Contenu& c) -> std::optional<bool> {
        Cle& k = AssurerCle(c, chemin);
        bool change = false;
        for (const auto& [nom, donnees] : valeurs) {
            Valeur* v = TrouverValeur(k, nom);
            if (v == nullptr) {
                k.Valeurs.push_back(Valeur{nom, false, donnees});
                change = true;
            } else if (v->Binaire || v->Donnees != donnees) {
                v->Binaire = false;
                v->Donnees = donnees;
                change = true;
            }
        }
        return change;
    });
}

bool RegistryStore::WriteBinary(std::string_view cle, std::string_view nom, const std::vector<uint8_t>& valeur)
{
    return EcrireValeur(FFichier, cle, nom, true, std::string(valeur.begin(), valeur.end()));
}

bool RegistryStore::ValueExists(std::string_view cle, std::string_view nom) const
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return false;
    return Lire(FFichier, [&](Contenu& c) {
        Cle* k = TrouverCle(c, chemin);
        // The kind does not matter here: a value may exist and still read as none through the
        // reader of the other kind.
        return k != nullptr && TrouverValeur(*k, nom) != nullptr;
    });
}

bool RegistryStore::DeleteValue(std::string_view cle, std::string_view nom)
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return false;
    bool existait = false;
    bool ok = Modifier(FFichier, [&](Contenu& c) -> std::optional<bool> {
        Cle* k = TrouverCle(c, chemin);
        if (k == nullptr)
            return false;
        auto fin = std::remove_if(k->Valeurs.begin(), k->Valeurs.end(),
                                  [&](const Valeur& v) { return EgauxSansCasseAscii(v.Nom, nom); });
        existait = fin != k->Valeurs.end();
        // The key stays even when its last value goes; DeleteKey is what removes it.
        k->Valeurs.erase(fin, k->Valeurs.end());
        return existait;
    });
    return ok && existait;
}

// Names come in file order. An empty list may mean a missing key, a key without values or a file
// that could not be read.
std::vector<std::string> RegistryStore::ValueNames(std::string_view cle) const
{
    std::string chemin = Normaliser(cle);
    if (chemin.empty() || FFichier.empty())
        return {};
    return Lire(FFichier, [&](Contenu& c) {
        std::vector<std::string> r;
        if (Cle* k = TrouverCle(c, chemin))
            for (const Valeur& v : k->Valeurs)
                r.push_back(v.Nom);
        return r;
    });
}

std::vector<std::string> RegistryStore::SubKeys(std::string_view cle) const
{
    // Unlike in the other operations, an empty path is accepted here and stands for the root.
    std::string chemin = Normaliser(cle);
    if (FFichier.empty())
        return {};
    return Lire(FFichier, [&](Contenu& c) {
        std::vector<std::string> r;
        for (const Cle& k : c.Cles) {
            if (!EstSous(k.Chemin, chemin))
                continue;
            // Under "A", the key "A\B\C" leaves "B\C" once two characters are skipped, and its
            // first name "B" is kept. With no further separator find gives npos, and substr takes
            // all the rest.
            std::string_view reste = std::string_view(k.Chemin).substr(chemin.empty() ? 0 : chemin.size() + 1);
            std::string_view nom = reste.substr(0, reste.find('\\'));
            // Several deeper keys share a first name: "A\B\C" and "A\b\D" give a single entry, in
            // the spelling met first.
            if (std::none_of(r.begin(), r.end(), [&](const std::string& x) { return EgauxSansCasseAscii(x, nom); }))
                r.emplace_back(nom);
        }
        return r;
    });
}

/*
 * Reads delimited text into import columns and writes export columns as delimited text,
 * fixed-width text or dBASE records. TTextStreamReader cuts a stream into lines; TSourceImportTxt
 * turns a line into UTF-8 values and hands them by column to a TCorrespondanceImport, throwing
 * EExceptionSourceImport on a line it refuses. The exports take each text from a
 * TCorrespondanceExport and write a line or record at a time. Commencer goes first, as it rewinds
 * the import or writes the titles or header; ColonnesDePremiereLigne fills the column names that
 * LireLigne relies on, and the dBASE export ends with Terminer.
 */
#include "exchange/colonnes/SourcesTexte.h"

#include <algorithm>
#include <utility>

#include "framework/base/ChaineUnicode.h"
#include "framework/base/Patience.h"
#include "framework/containers/ScalairesTableaux.h"
#include "framework/base/Streams.h"
#include "framework/base/Dictionnaire.h"

namespace {

// Written whole, as one pair, whereas the constant below with the same text is a set of
// characters, any one of which ends a line.
constexpr std::string_view FinDeLigne = "\r\n";
// What ends a line read: CR LF, and a lone LF or CR too, as other systems write them.
constexpr std::string_view FinsDeLigne = "\r\n";
constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";


} // namespace

// ---- TTextStreamReader

TTextStreamReader::TTextStreamReader(TStream* flux, int32_t tailleTampon)
    // A buffer of one byte could hold nothing but a CR put back: two is the least that moves on.
    : TailleTampon(std::max<int32_t>(tailleTampon, 2)), FFlux(flux)
{
    Reinitialiser();
}

// FPosition is the 1-based place of the next character in FTampon, and 0 means that the text is
// over. Starting at 1 on an empty buffer puts it past the end, so the first LireLigne loads a
// block.
void TTextStreamReader::Reinitialiser()
{
    FTampon.clear();
    FNombreTampons = 0;
    FTamponFinal = false;
    if (FFlux == nullptr || FFlux->Size() == 0) {
        FPosition = 0;
        return;
    }
    FPosition = 1;
    // A UTF-8 byte order mark is no text of the first line.
    char marque[3] = {};
    FFlux->SetPosition(0);
    if (FFlux->Read(marque, 3) != 3 || std::string_view(marque, 3) != MarqueUtf8)
        FFlux->SetPosition(0);
    // A stream holding nothing but the mark is at its end already, as an empty one is.
    if (FFlux->Restant() <= 0)
        FPosition = 0;
}

// Returns false when the line is longer than longueurMax: ligne then holds its first bytes, but
// the whole line has been consumed, so the next call starts on the following one. A text ending in
// a line break gives one more, empty line: "a\r\n" is read as "a", then "".
bool TTextStreamReader::LireLigne(std::string& ligne, size_t longueurMax)
{
    ligne.clear();
    bool complete = true;
    const auto ajouter = [&](std::string_view morceau) {
        if (!complete)
            return;
        // ligne never exceeds longueurMax, so this subtraction cannot wrap, while adding the two
        // sizes could with a very large limit.
        if (morceau.size() > longueurMax - ligne.size()) {
            ligne.append(morceau.substr(0, longueurMax - ligne.size()));
            complete = false;
            return;
        }
        ligne.append(morceau);
    };
    while (FPosition != 0) {
        // The buffer is used up. What the line has gathered so far stays in ligne, so a line may
        // span several buffers.
        if (FPosition > FTampon.size()) {
            const int64_t reste = FFlux->Restant();
            if (reste <= 0) {
                FPosition = 0;
                break;
            }
            FTampon.resize(static_cast<size_t>(std::min<int64_t>(reste, TailleTampon)));
            // Read may give fewer bytes than asked for; the buffer shrinks to what came, so that
            // no filler byte is taken for text.
            FTampon.resize(static_cast<size_t>(std::max(0, FFlux->Read(FTampon.data(), static_cast<int32_t>(FTampon.size())))));
            if (FTampon.empty()) {
                FPosition = 0;
                break;
            }
            FTamponFinal = reste <= TailleTampon;
            ++FNombreTampons;
            FPosition = 1;
        }
        const std::string_view tampon(FTampon);
        const size_t debut = FPosition - 1;
        const size_t fin = tampon.find_first_of(FinsDeLigne, debut);
        // A CR in the last place of a buffer that is not known to be final does not end the line
        // yet, because its LF may be the next byte of the stream.
        if (fin != std::string_view::npos && !(tampon[fin] == '\r' && fin + 1 == tampon.size() && !FTamponFinal)) {
            ajouter(tampon.substr(debut, fin - debut));
            const bool crlf = tampon[fin] == '\r' && fin + 1 < tampon.size() && tampon[fin + 1] == '\n';
            // One step past the line end and one more for counting from 1: in "ab\r\ncd", fin is 2
            // and FPosition becomes 5, the place of "c".
            FPosition = fin + (crlf ? 2 : 1) + 1;
            // Without this, a line break closing the last buffer would make FinAtteinte true at
            // once, and the empty line after it would not be read.
            FTamponFinal = false;
            return complete;
        }
        if (fin != std::string_view::npos) {
            // A CR ends the buffer: the next one starts with it, so that a CR LF across the boundary is one end.
            ajouter(tampon.substr(debut, fin - debut));
            // With a buffer of 2, "a\r\nb" loads "a\r", keeps "a" and steps back one byte; the
            // next load is "\r\n", which ends the line as one break.
            FFlux->Seek(-1, TSeekOrigin::soCurrent);
        } else {
            ajouter(tampon.substr(debut));
        }
        FPosition = FTampon.size() + 1;
    }
    return complete;
}

bool TTextStreamReader::FinAtteinte() const
{
    return FPosition == 0 || (FTamponFinal && FPosition > FTampon.size());
}

// The break goes before the line, not after it, so the text does not end with one. Writing is at
// the end of the stream wherever it stood, and a stream is required here, unlike in Taille.
void TTextStreamReader::EcrireLigne(std::string_view texte)
{
    FFlux->Seek(0, TSeekOrigin::soEnd);
    if (FFlux->Size() > 0)
        FFlux->WriteBuffer(FinDeLigne.data(), static_cast<int32_t>(FinDeLigne.size()));
    if (!texte.empty())
        FFlux->WriteBuffer(texte.data(), static_cast<int32_t>(texte.size()));
}

int64_t TTextStreamReader::Taille() const
{
    return FFlux == nullptr ? 0 : FFlux->Size();
}

// An estimate for the progress display: the earlier buffers are counted as full ones, and a CR
// that was put back counts in two of them.
int64_t TTextStreamReader::Position() const
{
    if (FPosition == 0)
        return Taille();
    return static_cast<int64_t>(FPosition) + int64_t(TailleTampon) * (FNombreTampons - 1);
}

namespace {

// Walks the rest of the stream in blocks, handing each line (CR, LF or CR LF ending it; no empty line after
// the last end) to the routine.
template <class Routine>
void ParcourirLignes(TStream& flux, Routine&& routine)
{
    std::string ligne;
    // Kept from one block to the next, so that a CR LF split between two blocks still makes one
    // line end.
    bool apresCR = false;
    bool enCours = false;
    char bloc[4096];
    for (int32_t n = flux.Read(bloc, sizeof bloc); n > 0; n = flux.Read(bloc, sizeof bloc)) {
        for (int32_t i = 0; i < n; ++i) {
            const char c = bloc[i];
            if (c == '\n' && apresCR) {
                apresCR = false;
                continue;
            }
            apresCR = c == '\r';
            if (c == '\r' || c == '\n') {
                routine(ligne);
                ligne.clear();
                enCours = false;
            } else {
                routine.Ajouter(ligne, c);
                enCours = true;
            }
        }
    }
    // The last line had no line end. enCours tells this rather than ligne, which stays empty when
    // the routine counts lines without storing their characters.
    if (enCours)
        routine(ligne);
}

} // namespace

// Starts where the stream stands, not at FPosition: right after Reinitialiser that is the start of
// the text, past a byte order mark, but after LireLigne what is already buffered is left out.
void TTextStreamReader::ChargerLignes(std::vector<std::string>& lignes)
{
    lignes.clear();
    if (FFlux == nullptr)
        return;
    struct {
        std::vector<std::string>& Lignes;
        void operator()(const std::string& l) { Lignes.push_back(l); }
        void Ajouter(std::string& l, char c) { l += c; }
    } routine{lignes};
    ParcourirLignes(*FFlux, routine);
}

// Leaves the stream at its end, so Reinitialiser must come before the next LireLigne.
int32_t TTextStreamReader::NombreDeLignes()
{
    if (FFlux == nullptr)
        return 0;
    // As a reader of its own would, from the stream's start; counted without keeping the lines, so that a
    // large file is never held whole.
    FFlux->SetPosition(0);
    struct {
        int32_t Nombre = 0;
        void operator()(const std::string&) { ++Nombre; }
        void Ajouter(std::string&, char) {}
    } routine;
    ParcourirLignes(*FFlux, routine);
    return routine.Nombre;
}

// ---- splitting and joining

std::vector<std::string> DecouperValeurs(std::string_view ligne, char separateur, size_t nombreMax, bool* complet,
                                         size_t* nonFermee)
{
    // An empty line gives no value at all, while a lone separator gives two empty ones. complet
    // turns false when something is left beyond nombreMax values, and nonFermee receives the
    // index, from 0, of the first value whose quote is not closed.
    std::vector<std::string> valeurs;
    if (complet != nullptr)
        *complet = true;
    if (nonFermee != nullptr)
        *nonFermee = SIZE_MAX;
    if (ligne.empty())
        return valeurs;
    size_t i = 0;
    const size_t n = ligne.size();
    // Each turn takes one value; a quoted value's tail up to the separator is taken by the next turn.
    bool apresGuillemet = false;
    for (;;) {
        // Tested before a value is taken, so reaching the limit exactly is fine: with a limit of
        // 2, "a;b" returns complete further down, while "a;b;c" comes back here and is incomplete.
        if (valeurs.size() >= nombreMax) {
            if (complet != nullptr)
                *complet = false;
            return valeurs;
        }
        std::string valeur;
        bool cite = false;
        if (!apresGuillemet && i < n && ligne[i] == '"') {
            cite = true;
            bool fermee = true;
            valeur = LireValeurCitee(ligne, i, &fermee);
            if (!fermee && nonFermee != nullptr && *nonFermee == SIZE_MAX)
                *nonFermee = valeurs.size();
        } else {
            // A quote that does not open the value is an ordinary character here: a"b is taken as
            // it stands.
            while (i < n && ligne[i] != separateur)
                valeur += ligne[i++];
        }
        valeurs.push_back(std::move(valeur));
        // Text stuck to a closing quote becomes a value of its own: "ab"cd;e gives ab, cd and e,
        // which moves the later columns by one. The flag makes the tail be read as plain text even
        // if it begins with a quote.
        if (cite && i < n && ligne[i] != separateur) {
            apresGuillemet = true;
            continue;
        }
        apresGuillemet = false;
        if (i >= n)
            return valeurs;
        ++i;
        if (i == n) {
            // A separator at the very end: one last empty value.
            if (valeurs.size() >= nombreMax) {
                if (complet != nullptr)
                    *complet = false;
                return valeurs;
            }
            valeurs.emplace_back();
            return valeurs;
        }
    }
}

// The inverse of DecouperValeurs for quotes and separators: a value holding either is put in
// quotes and its own quotes are doubled, so a"b becomes "a""b".
std::string JoindreValeurs(const std::vector<std::string>& valeurs, char separateur)
{
    // A single empty value would give an empty line, which DecouperValeurs reads as no value; the
    // pair of quotes keeps it as one.
    if (valeurs.size() == 1 && valeurs.front().empty())
        return "\"\"";
    std::string ligne;
    for (size_t i = 0; i < valeurs.size(); ++i) {
        if (i > 0)
            ligne += separateur;
        const std::string& v = valeurs[i];
        if (v.find('"') == std::string::npos && v.find(separateur) == std::string::npos) {
            ligne += v;
            continue;
        }
        ligne += '"';
        for (char c : v) {
            if (c == '"')
                ligne += '"';
            ligne += c;
        }
        ligne += '"';
    }
    return ligne;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), hence code points: "é"
// is C3 A9 and counts for 1. The text must be well-formed UTF-8 for this to hold.
size_t NombreDeCaracteres(std::string_view texte)
{
    return static_cast<size_t>(std::count_if(texte.begin(), texte.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The width is in characters, not bytes: "été" at width 5 takes two spaces and ends up 7 bytes
// long. The subtraction relies on the cut text having no more than largeur characters.
std::string AjusterLargeur(std::string_view texte, int32_t largeur)
{
    if (largeur <= 0)
        return {};
    std::string r = PremiersCaracteres(texte, size_t(largeur));
    r.append(size_t(largeur) - NombreDeCaracteres(r), ' ');
    return r;
}

// ---- TSourceImportTxt

namespace {

std::string NomDuFlux(TStream& flux)
{
    if (const auto* fichier = dynamic_cast<const TFileStream*>(&flux))
        return fichier->NomFichier();
    return {};
}

} // namespace

// Keeps a pointer to the stream, which must outlive the source. The file name serves the messages;
// when none is given it is taken from a file stream, and stays empty for other streams.
TSourceImportTxt::TSourceImportTxt(TStream& flux, int32_t lignesAIgnorer, char separateur, std::string nomFichier)
    : Separateur(separateur), LignesAIgnorer(lignesAIgnorer),
      NomFichier(nomFichier.empty() ? NomDuFlux(flux) : std::move(nomFichier)), FLecteur(&flux)
{
}

void TSourceImportTxt::IgnorerLignes()
{
    FLecteur.Reinitialiser();
    FNumeroLigne = 0;
    std::string ligne;
    for (int32_t i = 0; i < LignesAIgnorer && !FLecteur.FinAtteinte(); ++i) {
        FLecteur.LireLigne(ligne, 0);
        ++FNumeroLigne;
    }
}

void TSourceImportTxt::Commencer()
{
    FLecteur.Reinitialiser();
    if (Progression != nullptr) {
        // The progress works in bytes on 32 bits, so a larger size is held at the maximum;
        // LireLigne clamps the position the same way.
        Progression->FixerValeurMax(static_cast<uint32_t>(std::clamp<int64_t>(FLecteur.Taille(), 0, UINT32_MAX)));
        Progression->FixerValeur(0);
    }
    IgnorerLignes();
    FLignesLues = 0;
}

bool TSourceImportTxt::ResteDesLignes()
{
    if (NombreMaxLignes != -1 && FLignesLues > NombreMaxLignes)
        return false;
    return !FLecteur.FinAtteinte();
}

std::string TSourceImportTxt::SituerLigne() const
{
    return TraduireCleFormat("ImportTexteSituationLigne_SD", {NomFichier, FNumeroLigne});
}

std::vector<std::string> TSourceImportTxt::DecouperLigne()
{
    std::string ligne;
    const bool entiere = FLecteur.LireLigne(ligne, LongueurMaxLigne);
    // Raised before the checks, so that a refusal names the line just read.
    ++FNumeroLigne;
    if (!entiere)
        throw EExceptionSourceImport(TraduireCleFormat(
            "ImportTexteLigneTropLongue_SDD", {NomFichier, FNumeroLigne, static_cast<int32_t>(LongueurMaxLigne)}));
    // A file from a Windows program is often in its page rather than in UTF-8: a line that is no UTF-8 is
    // read in Windows-1252, unless it holds a byte that page does not define.
    if (!Utf8BienForme(ligne)) {
        if (!Windows1252Defini(ligne))
            throw EExceptionSourceImport(TraduireCleFormat("ImportTexteCodageInconnu_SD", {NomFichier, FNumeroLigne}));
        // Decided line by line, so one file may mix both encodings. The length limit applied to
        // the bytes as read: the converted line may be longer, since "é" grows from one byte to
        // two.
        ligne = Windows1252VersUtf8(ligne);
    }
    bool complet = true;
    size_t nonFermee = SIZE_MAX;
    std::vector<std::string> valeurs = DecouperValeurs(ligne, Separateur, NombreMaxValeurs, &complet, &nonFermee);
    if (!complet)
        throw EExceptionSourceImport(TraduireCleFormat(
            "ImportTexteTropDeColonnes_SDD", {NomFichier, FNumeroLigne, static_cast<int32_t>(NombreMaxValeurs)}));
    // Indexes start at 0 and the message counts columns from 1, hence the added one, here and for
    // the null character below.
    if (nonFermee != SIZE_MAX)
        throw EExceptionSourceImport(TraduireCleFormat(
            "ImportTexteGuillemetsNonFermes_SDD", {NomFichier, FNumeroLigne, static_cast<int32_t>(nonFermee + 1)}));
    for (size_t k = 0; k < valeurs.size(); ++k)
        if (valeurs[k].find('\0') != std::string::npos)
            throw EExceptionSourceImport(TraduireCleFormat(
                "ImportTexteCaractereNul_SDD", {NomFichier, FNumeroLigne, static_cast<int32_t>(k + 1)}));
    return valeurs;
}

void TSourceImportTxt::LireLigne(TCorrespondanceImport& correspondance)
{
    if (!ResteDesLignes())
        throw EExceptionSourceImport("Import demandé après fin des données");
    // Its destructor runs on each way out, exceptions included: a refused line still advances the
    // progress and FLignesLues, and a caller that catches the refusal can go on with the next
    // line.
    struct Suite {
        TSourceImportTxt& Source;
        ~Suite()
        {
            if (Source.Progression != nullptr)
                Source.Progression->FixerValeur(
                    static_cast<uint32_t>(std::clamp<int64_t>(Source.FLecteur.Position(), 0, UINT32_MAX)));
            ++Source.FLignesLues;
        }
    } suite{*this};
    // A refused line stops here, before any of its values reaches a field.
    FLigneVide = false;
    const std::vector<std::string> valeurs = DecouperLigne();
    FLigneVide = valeurs.empty();
    // The empty line after the file's last line break gives no value: a mandatory field would refuse it
    // before the import could leave it out.
    if (FLigneVide && FLecteur.FinAtteinte())
        return;
    // The mapping sets how many columns are read: a short line gives empty texts for the missing
    // ones, and values beyond the mapping are ignored. An empty line in the middle of the file
    // therefore imports empty texts.
    for (int32_t i = 0; i < correspondance.Nombre(); ++i) {
        const std::string texte = size_t(i) < valeurs.size() ? valeurs[size_t(i)] : std::string();
        const std::string colonne = NomColonne(i);
        if (!colonne.empty())
            correspondance.ImporterValeur(colonne, texte);
    }
}

// Names the columns "1", "2" and so on, from the number of values in the first line after the
// ignored ones, and ties each name to no field. That line is consumed, so Commencer must follow
// for it to be imported too.
void TSourceImportTxt::ColonnesDePremiereLigne(std::unique_ptr<TCorrespondanceImport>& correspondance)
{
    IgnorerLignes();
    if (FLecteur.FinAtteinte())
        return;
    const std::vector<std::string> valeurs = DecouperLigne();
    for (size_t k = 1; k <= valeurs.size(); ++k) {
        // The old mapping is cleared once a first value exists: an empty line, or a refusal in
        // DecouperLigne, leaves the mapping and the names as they were.
        if (k == 1) {
            if (correspondance)
                correspondance->Vider();
            else
                correspondance = std::make_unique<TCorrespondanceImport>();
            FNomsColonnes.clear();
        }
        const std::string nom = std::to_string(k);
        FNomsColonnes.push_back(nom);
        correspondance->Associer(nom, nullptr);
    }
}

// An index out of range gives an empty name, which LireLigne takes as a column to skip.
std::string TSourceImportTxt::NomColonne(int32_t index) const
{
    if (index < 0 || size_t(index) >= FNomsColonnes.size())
        return {};
    return FNomsColonnes[size_t(index)];
}

// ---- TSourceExportTxt

TSourceExportTxt::TSourceExportTxt(TStream& flux, char separateur) : Separateur(separateur), FLecteur(&flux) {}

void TSourceExportTxt::Commencer(TCorrespondanceExport& correspondance)
{
    if (!AvecTitres)
        return;
    std::vector<std::string> titres;
    for (int32_t i = 0; i < correspondance.Nombre(); ++i)
        titres.push_back(TitreColonne(correspondance.Champ(i)->Nom));
    // The titles are joined like the values, so one that contains the separator is quoted and the
    // columns stay aligned.
    FLecteur.EcrireLigne(JoindreValeurs(titres, Separateur));
}

void TSourceExportTxt::EcrireLigne(TCorrespondanceExport& correspondance)
{
    std::vector<std::string> valeurs;
    std::string nom, texte;
    for (int32_t i = 0; i < correspondance.Nombre(); ++i) {
        correspondance.Valeur(i, nom, texte);
        valeurs.push_back(texte);
    }
    FLecteur.EcrireLigne(JoindreValeurs(valeurs, Separateur));
}

// ---- TSourceExportLargeurs

void TSourceExportLargeurs::NoterCoupure(const std::string& colonne, const std::string& valeur, int32_t largeur)
{
    // One entry per column: the first value cut is kept as the example for the message, and later
    // ones just raise the count.
    for (TCoupure& c : FCoupures)
        if (c.Colonne == colonne) {
            ++c.Nombre;
            return;
        }
    FCoupures.push_back({colonne, valeur, largeur, 1});
}

std::vector<std::string> TSourceExportLargeurs::Coupures() const
{
    std::vector<std::string> lignes;
    for (const TCoupure& c : FCoupures)
        lignes.push_back(c.Nombre == 1 ? TraduireCleFormat("ExportColonnesValeurCoupee_SDS",
                                                           {c.Colonne, c.Largeur, c.Premiere})
                                       : TraduireCleFormat("ExportColonnesValeursCoupees_SDDS",
                                                           {c.Colonne, c.Nombre, c.Largeur, c.Premiere}));
    return lignes;
}

// ---- TSourceExportTxtColonnesFixes

TSourceExportTxtColonnesFixes::TSourceExportTxtColonnesFixes(TStream& flux) : FLecteur(&flux) {}

void TSourceExportTxtColonnesFixes::Commencer(TCorrespondanceExport& correspondance)
{
    // Done before the test on titles, so that a second export does not report the cuts of the
    // first, with or without titles.
    OublierCoupures();
    if (!AvecTitres)
        return;
    std::string ligne;
    for (int32_t i = 0; i < correspondance.Nombre(); ++i) {
        const std::string& nom = correspondance.Champ(i)->Nom;
        ligne += AjusterLargeur(TitreColonne(nom), LargeurColonne(nom));
    }
    FLecteur.EcrireLigne(ligne);
}

void TSourceExportTxtColonnesFixes::EcrireLigne(TCorrespondanceExport& correspondance)
{
    std::string ligne;
    std::string nom, texte;
    for (int32_t i = 0; i < correspondance.Nombre(); ++i) {
        correspondance.Valeur(i, nom, texte);
        const std::string& colonne = correspondance.Champ(i)->Nom;
        const int32_t largeur = LargeurColonne(colonne);
        // Noted before the cut, with the full text: "Durand" in a width of 5 is recorded whole and
        // written "Duran". A width of 0 or less writes nothing, so any text that is not empty
        // counts as cut.
        if (NombreDeCaracteres(texte) > size_t(std::max(largeur, 0)))
            NoterCoupure(colonne, texte, largeur);
        ligne += AjusterLargeur(texte, largeur);
    }
    FLecteur.EcrireLigne(ligne);
}

// ---- TSourceExportDBase

TSourceExportDBase::TSourceExportDBase(TStream& flux) : FFlux(flux) {}

namespace {

// Case is ignored, so "Nom" and "NOM" count as the same field name.
bool NomPris(const std::vector<std::string>& noms, const std::string& nom)
{
    return std::any_of(noms.begin(), noms.end(),
                       [&](const std::string& n) { return ComparerChainesSansCasse(n, nom) == 0; });
}

} // namespace

void TSourceExportDBase::Commencer(TCorrespondanceExport& correspondance)
{
    DBaseNouveau("", FFichier);
    OublierCoupures();
    FNomsChamps.clear();
    Renommages.clear();
    for (int32_t i = 0; i < correspondance.Nombre(); ++i) {
        const std::string& colonne = correspondance.Champ(i)->Nom;
        const std::string titre = TitreColonne(colonne);
        // Names are compared as the file holds them: 10 bytes of the DOS page.
        const std::string oem = Utf8VersCp850(titre);
        std::string nom = Cp850VersUtf8(oem.substr(0, 10));
        // Two titles alike in their first 10 characters would give two fields of one name, the second never
        // written: the later one takes a number.
        for (int32_t k = 2; NomPris(FNomsChamps, nom); ++k) {
            // The number replaces the end of the name so that 10 bytes are not exceeded: after
            // "Professeur", a second title beginning alike becomes "Professeu2", and a tenth
            // "Professe10". A short title just grows, "Nom" to "Nom2".
            const std::string suffixe = std::to_string(k);
            nom = Cp850VersUtf8(oem.substr(0, 10 - suffixe.size()) + suffixe);
        }
        // Compared with the plain cut to 10 bytes: a title that was merely shortened is not
        // reported, one that took a number is.
        if (nom != Cp850VersUtf8(oem.substr(0, 10)))
            Renommages.push_back(TraduireCleFormat("ExportDBaseChampRenomme_SS", {titre, nom}));
        // The width is passed on as one byte, hence the range 1 to 255. EcrireLigne applies the
        // same bounds, or its cuts would be judged against another width than the field's.
        const int32_t largeur = std::clamp(LargeurColonne(colonne), 1, 255);
        DBaseAjouterChamp(nom, tcdCaractere, static_cast<uint8_t>(largeur), FFichier);
        // The name is kept as FFichier stored it, because EcrireLigne finds the field by that
        // name. The order follows the mapping, which must stay the same until the end of the
        // export.
        FNomsChamps.push_back(FFichier.Champs.back().Nom);
    }
    // Comes after the loop because the header describes the fields, and before any record.
    DBaseEcrireEntete(FFlux, FFichier);
}

void TSourceExportDBase::EcrireLigne(TCorrespondanceExport& correspondance)
{
    // The same buffer serves each record: without the blanks, a field not written this time would
    // repeat the previous record's text.
    std::fill(FFichier.Tampon.begin(), FFichier.Tampon.end(), ' ');
    std::string nom, texte;
    for (int32_t i = 0; i < correspondance.Nombre() && size_t(i) < FNomsChamps.size(); ++i) {
        correspondance.Valeur(i, nom, texte);
        const std::string& colonne = correspondance.Champ(i)->Nom;
        const int32_t largeur = std::clamp(LargeurColonne(colonne), 1, 255);
        // Measured in bytes of the DOS page, as the field is: "été" takes 3 there but 5 in UTF-8,
        // and would wrongly count as cut in a width of 3.
        if (Utf8VersCp850(texte).size() > size_t(largeur))
            NoterCoupure(colonne, texte, largeur);
        DBaseEcrireChaine(FFichier, FNomsChamps[size_t(i)], texte);
    }
    DBaseEcrireArticleFlux(FFlux, FFichier);
}

// To be called once after the last record. The stream is completed first, since that still uses
// FFichier, which is closed next.
void TSourceExportDBase::Terminer()
{
    DBaseTerminerFlux(FFlux, FFichier);
    DBaseFermer(FFichier);
}

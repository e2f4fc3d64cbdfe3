/*
 * Builds the text of MIME mails: headers encoded and folded, bodies brought to lines of limited
 * length, parts joined by a boundary. The objects keep their headers as plain text and encode them
 * when written, through EcrireEntetes, which passes one physical line at a time to
 * CoderEnteteMime. A multipart object owns its sections and writes them between boundaries, or
 * gives way to its one section. The functions that prepare a text (base64, US-ASCII HTML, line
 * wrapping, quoting) are not called by the objects, so a caller applies them before filling a
 * header or Corps.
 */
#include "publication/ObjetMime.h"

#include "framework/base/ChaineUnicode.h"
#include "framework/base/EntitesHtml.h"
#include "platform/CourrielSmtp.h"

namespace objetmime {

// A run of blanks or of other characters of a header line.
struct Morceau {
    std::string Texte;
    std::string Code; // its Q form
    // Set when the run has a byte of 0x80 or above, then by CoderEnteteMime on the runs it encodes
    // along with such a run.
    bool Marque = false;
};

constexpr const char* OuvertureMot = "=?utf-8?Q?";
// An encoded word is at most 75 characters: its opening, its text and "?=".
constexpr size_t LongueurMaxMot = 75 - 10 - 2;

std::vector<Morceau> Morceaux(std::string_view ligne)
{
    std::vector<Morceau> morceaux;
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    for (size_t i = 0; i < ligne.size();) {
        size_t j = i;
        // A run ends where blanks turn to other characters or back, so the runs alternate and, put
        // end to end, give the line unchanged.
        while (j < ligne.size() && blanc(ligne[j]) == blanc(ligne[i]))
            ++j;
        Morceau m;
        m.Texte = std::string(ligne.substr(i, j - i));
        m.Code = CoderCaracteresQ(m.Texte);
        for (const char c : m.Texte)
            m.Marque = m.Marque || static_cast<unsigned char>(c) >= 0x80;
        morceaux.push_back(std::move(m));
        i = j;
    }
    return morceaux;
}

std::string Rogner(std::string_view texte)
{
    size_t debut = 0;
    size_t fin = texte.size();
    // Compared as unsigned: where char is signed, a UTF-8 byte of 0x80 or above would be negative
    // and trimmed as a control character.
    while (debut < fin && static_cast<unsigned char>(texte[debut]) <= ' ')
        ++debut;
    while (fin > debut && static_cast<unsigned char>(texte[fin - 1]) <= ' ')
        --fin;
    return std::string(texte.substr(debut, fin - debut));
}

void RemplacerTout(std::string& texte, std::string_view ancien, std::string_view nouveau)
{
    // The search resumes after the text put in, so a replacement that contains the old text cannot
    // loop.
    for (size_t p = texte.find(ancien); p != std::string::npos; p = texte.find(ancien, p + nouveau.size()))
        texte.replace(p, ancien.size(), nouveau);
}

} // namespace objetmime

std::string CoderCaracteresQ(std::string_view octets)
{
    static constexpr char Chiffres[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(octets.size() * 3);
    for (const char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        // "=", "?", "_" and the blank have a meaning of their own in an encoded word, so they are
        // coded as the accented bytes are: a blank gives =20.
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '!' || c == '*' ||
            c == '+' || c == '-' || c == '/') {
            r += c;
            continue;
        }
        r += '=';
        r += Chiffres[u >> 4];
        r += Chiffres[u & 15];
    }
    return r;
}

std::string CoderEnteteMime(std::string_view ligne)
{
    using namespace objetmime;
    std::vector<Morceau> morceaux = Morceaux(ligne);
    const auto avecGuillemet = [](const Morceau& m) { return m.Texte.find('"') != std::string::npos; };
    // Once a marked run holds a quote, the runs with a quote are all encoded, so that the two
    // quotes around a name are treated alike.
    if (std::any_of(morceaux.begin(), morceaux.end(), [&](const Morceau& m) { return m.Marque && avecGuillemet(m); }))
        for (Morceau& m : morceaux)
            m.Marque = m.Marque || avecGuillemet(m);
    // Neighbouring encoded words merge across what lies between them when that costs less than 12 characters.
    for (size_t i = 0; i < morceaux.size(); ++i) {
        if (!morceaux[i].Marque)
            continue;
        size_t j = i + 1;
        // What coding the runs in between would add. The 12 it is compared with is the price of
        // closing a word and opening another: "?=" is 2 characters, "=?utf-8?Q?" 10. One blank
        // between two accented words adds 2, so they merge; this also keeps the blank, which
        // readers drop between two encoded words.
        size_t cout = 0;
        while (j < morceaux.size() && !morceaux[j].Marque) {
            cout += morceaux[j].Code.size() - morceaux[j].Texte.size();
            ++j;
        }
        // Without a marked run further on, j is at the end and the tail of the line stays plain.
        if (j < morceaux.size() && j > i + 1 && cout < 12)
            for (size_t k = i + 1; k < j; ++k)
                morceaux[k].Marque = true;
    }
    std::string r;
    bool ouvert = false;
    size_t longueurMot = 0;
    for (const Morceau& m : morceaux) {
        if (!m.Marque) {
            if (ouvert)
                r += "?=";
            ouvert = false;
            r += m.Texte;
            continue;
        }
        // Character by character, so that a word too long is cut between two characters.
        for (size_t i = 0; i < m.Texte.size();) {
            size_t j = i + 1;
            while (j < m.Texte.size() && (static_cast<unsigned char>(m.Texte[j]) & 0xC0) == 0x80)
                ++j;
            const std::string code = CoderCaracteresQ(std::string_view(m.Texte).substr(i, j - i));
            // "é" takes 6 characters, "=C3=A9": ten of them make 60, an eleventh would make 66,
            // over 63, and opens a new word. Readers drop the blank written between the two words,
            // so the text is joined again.
            if (ouvert && longueurMot + code.size() > LongueurMaxMot) {
                r += "?= ";
                ouvert = false;
            }
            if (!ouvert) {
                r += OuvertureMot;
                ouvert = true;
                longueurMot = 0;
            }
            r += code;
            longueurMot += code.size();
            i = j;
        }
    }
    if (ouvert)
        r += "?=";
    return r;
}

std::string Base64DeFlux(std::string_view octets)
{
    std::string r = EncoderBase64(std::string(octets), 72);
    if (!r.empty())
        r += "\r\n";
    // 54 bytes make exactly one line of 72 characters: 54 or 108 bytes get the empty line, 55 do
    // not.
    if (octets.size() % 54 == 0)
        r += "\r\n";
    return r;
}

std::string HtmlEnUsAscii(std::string_view html)
{
    TFragmentHtml fragment;
    fragment.EcrireUTF8(html);
    return fragment.LireDansPageDeCode(CodePageUsAscii);
}

std::string EnvelopperLignesHtml(std::string_view html)
{
    constexpr size_t Longueur = 998;
    std::string r;
    r.reserve(html.size() + html.size() / 500);
    size_t debutLigne = 0;
    for (size_t i = 0; i < html.size(); ++i) {
        r += html[i];
        if (html[i] == '\n') {
            debutLigne = r.size();
            continue;
        }
        // 996 characters and the CR LF to come make 998.
        if (r.size() - debutLigne < Longueur - 2)
            continue;
        // The line reaches the limit: it ends after its last blank, else between its last two tags; a line
        // with neither is left to the client.
        size_t coupure = std::string::npos;
        for (size_t k = r.size(); k-- > debutLigne && coupure == std::string::npos;)
            if (r[k] == ' ' || r[k] == '\t')
                coupure = k;
        // Starts at the last character but one, so that r[k + 1] exists.
        for (size_t k = r.size() - 1; k-- > debutLigne && coupure == std::string::npos;)
            if (r[k] == '>' && r[k + 1] == '<')
                coupure = k;
        // Counting restarts here: this stretch is not searched again, and the next try comes 996
        // characters further on.
        if (coupure == std::string::npos) {
            debutLigne = r.size();
            continue;
        }
        // With the last blank at position 990 of 996 characters, the line keeps 991 and the 5
        // others begin the next one, whose start is after the two characters inserted.
        r.insert(coupure + 1, "\r\n");
        debutLigne = coupure + 3;
    }
    return r;
}

std::string ChaineEntreGuillemets(std::string_view texte)
{
    std::string r;
    for (const char c : texte) {
        if (c == '"' || c == '\\')
            r += '\\';
        r += c;
    }
    return r;
}

TObjetMime::TObjetMime(const std::string& typeContenu, const std::string& encodage)
{
    Entetes.push_back("Content-Type: " + typeContenu);
    if (!encodage.empty())
        Entetes.push_back("Content-Transfer-Encoding: " + encodage);
}

std::string TObjetMime::EcrireEntetes(const std::vector<std::string>& lignesSupplementaires, bool versionMime) const
{
    std::string texte = versionMime ? "MIME-Version: 1.0" : "";
    for (const std::vector<std::string>* lignes : {&Entetes, &lignesSupplementaires})
        for (const std::string& l : *lignes)
            texte += (texte.empty() ? "" : "\r\n") + l;
    // Folded after "; ", unless a blank comes before it.
    objetmime::RemplacerTout(texte, "; ", ";\r\n\t");
    // Undoes the folds just made where a blank stood before the ";".
    objetmime::RemplacerTout(texte, " ;\r\n\t", " ; ");
    std::string r;
    // Each folded line is encoded apart, so an encoded word does not run across a fold. The bound
    // is inclusive: an empty text still gives one line.
    for (size_t debut = 0; debut <= texte.size();) {
        size_t fin = texte.find("\r\n", debut);
        if (fin == std::string::npos)
            fin = texte.size();
        r += CoderEnteteMime(std::string_view(texte).substr(debut, fin - debut)) + "\r\n";
        debut = fin + 2;
    }
    return r + "\r\n";
}

std::string TObjetMime::Ecrire(const std::vector<std::string>& lignesSupplementaires, bool versionMime) const
{
    return EcrireEntetes(lignesSupplementaires, versionMime);
}

std::string TSectionMime::Ecrire(const std::vector<std::string>& lignesSupplementaires, bool versionMime) const
{
    return EcrireEntetes(lignesSupplementaires, versionMime) + objetmime::Rogner(Corps) + "\r\n\r\n";
}

TObjetMimeMultipart::TObjetMimeMultipart(const std::string& typeMultipart, const std::string& frontiere,
                                         const std::string& encodage, const std::string& parametreType)
    : TObjetMime(typeMultipart + (parametreType.empty() ? "" : "; type=\"" + parametreType + "\"") + "; boundary=\"" +
                     frontiere + "\"",
                 encodage),
      Frontiere(frontiere)
{
}

TSectionMime* TObjetMimeMultipart::AjouterSection(const std::string& typeContenu, const std::string& encodage)
{
    // The object owns the section. The pointer returned stays good when others are added, since
    // the vector moves its unique_ptr and not the section.
    Sections.push_back(std::make_unique<TSectionMime>(typeContenu, encodage));
    return Sections.back().get();
}

std::string TObjetMimeMultipart::Ecrire(const std::vector<std::string>& lignesSupplementaires, bool versionMime) const
{
    // The section then carries the extra lines and the MIME version, and the multipart's own
    // headers are not written.
    if (PartieUnique && Sections.size() == 1)
        return Sections[0]->Ecrire(lignesSupplementaires, versionMime);
    std::string r = EcrireEntetes(lignesSupplementaires, versionMime);
    r += "This is a multi-part message in MIME format.\r\n\r\n";
    // A section ends with CR LF, which puts the next boundary at the start of a line, where
    // readers look for it.
    for (const std::unique_ptr<TSectionMime>& s : Sections)
        r += "--" + Frontiere + "\r\n" + s->Ecrire({}, false);
    return r + "--" + Frontiere + "--\r\n";
}

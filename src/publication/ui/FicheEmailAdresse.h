#pragma once

// The other recipients of an e-mailed print: "Saisie des autres destinataires" holds the To, Cc and Bcc
// addresses, each typed address going into the common address book; "Liste des destinataires" shows that book
// with ticks to pick the addresses of one field, and edits it.

#include "controls/forms/QxFormArrondie.h"

#include <string>
#include <vector>

class TOptionsEmail;
class TQxSkinListe;
class TQxSkinMemo;
class TQxbsSkinButton;
class TTableEmailDestinataires;

struct TLigneDestinataire {
    bool Coche = false;
    std::string Nom;
    std::string Email;
};

class TFicheEmailListeDestinataire : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheEmailListeDestinataire(QWidget* owner = nullptr);
    ~TFicheEmailListeDestinataire() override;

    // Not owned; both rewritten by OK.
    TTableEmailDestinataires* Carnet = nullptr;
    TTableEmailDestinataires* Selection = nullptr;

    TQxSkinListe* ListeDestinataires = nullptr;
    TQxbsSkinButton *BtnAnnuler = nullptr, *BtnValider = nullptr;

    // The rows from Carnet and Selection (run at showing).
    void Remplir();
    // In the current order: by name then e-mail, or by e-mail then name.
    const std::vector<TLigneDestinataire>& Lignes() const { return FLignes; }
    void InverserCoche(size_t ligne);
    // Every row ticked, or none when all were.
    void CliquerTitreSelection();
    // Each false, with a beep and a message, when refused; the row is then unchanged.
    bool ModifierNom(size_t ligne, const std::string& nom);
    bool ModifierEmail(size_t ligne, const std::string& email);
    bool Creer(const std::string& nom, const std::string& email);
    void Supprimer(size_t ligne);
    void TrierParEmail(bool parEmail);
    // OK: the book and the selection rewritten from the rows, in their order.
    void Valider();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Trier();
    void Rafraichir();
    bool Refuser(const std::string& message);
    bool AdresseAcceptee(const std::string& email);
    // Column 1 the name, 2 the e-mail; the entry opens over the list's own cell.
    void SaisirCellule(int32_t colonne, int32_t colonneGrille, int32_t ligne, bool& continuer);

    std::vector<TLigneDestinataire> FLignes;
    bool FParEmail = false;
    bool FRempli = false;
    // The name typed in the creation row, waiting for its e-mail.
    std::string FNomEnAttente;
};

class TFicheEmailAdresse : public TQxSkinFormArrondie {
    Q_OBJECT

public:
    explicit TFicheEmailAdresse(QWidget* owner = nullptr);
    ~TFicheEmailAdresse() override;

    TQxbsSkinButton *BtnDirect = nullptr, *BtnCopie = nullptr, *BtnCopieCachee = nullptr;
    TQxSkinMemo *MemoDirect = nullptr, *MemoEnCopie = nullptr, *MemoEnCopieCachee = nullptr;
    TQxbsSkinButton *BtnAnnuler = nullptr, *BtnValider = nullptr;

    // The book the typed addresses go into; the common one of the prints unless set.
    TTableEmailDestinataires* Carnet = nullptr;

    // The memos from the options' To, Cc and Bcc texts, their addresses then entered in the book.
    void ChargerAdresses(TOptionsEmail& options);
    // Every address of the three memos that the book lacks, with an empty name.
    void EnregistrerDansCarnet();
    // Field 0 To, 1 Cc, 2 Bcc: the book with that field's addresses ticked; after OK the field holds the ticked
    // addresses.
    void ChoisirDansListe(int champ);
    TQxSkinMemo* Memo(int champ) const;
    // OK: refused with a message naming the first address that is not a plain address; else the three texts
    // into the options.
    bool Valider();

    // The addresses of a field's text: split at ";" or "," as the mailer splits them (a line break counts as
    // one), trimmed, empty ones left out.
    static std::vector<std::string> Adresses(const std::string& texte);

protected:
    void done(int resultat) override;
    // Leaving a memo enters its addresses in the book.
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void MemoChange();
    TTableEmailDestinataires& LeCarnet();

    TOptionsEmail* FOptions = nullptr;
    bool FRemplacement = false;
};

#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/base/ObjetInterfacable.h"

// Byte streams of the program: memory and file streams with a position, read and written in place.

class EStreamError : public Exception {
public:
    using Exception::Exception;
};
class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
// A read that came short, or a value that the stored form cannot hold, ends the reading (EReadError).
void ExigerLecture(bool ok);

class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    // Reads up to count bytes at the position; the number read (0 at the end or for count <= 0).
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    // Writes count bytes at the position; the number written.
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    // Moves the position (clamped at 0) and returns it.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual void SetSize(int64_t size) = 0;

    int64_t Position() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t position) { Seek(position, TSeekOrigin::soBeginning); }
    int64_t Size();
    // Bytes between the position and the end.
    int64_t Restant();

    // Whole reads and writes: a short one raises EReadError or EWriteError.
    void ReadBuffer(void* buffer, int32_t count);
    void WriteBuffer(const void* buffer, int32_t count);
    // Appends count bytes of source from its position; count 0 copies the whole source from its
    // beginning. Raises EReadError when the source has fewer bytes, EWriteError on a short write.
    int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> octets) : FOctets(std::move(octets)) {}

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetSize(int64_t size) override;

    const std::vector<uint8_t>& Octets() const { return FOctets; }
    const uint8_t* Memory() const { return FOctets.data(); }
    void Clear();

private:
    std::vector<uint8_t> FOctets;
    int64_t FPosition = 0;
};

class TFileStream : public TStream {
public:
    enum class TMode { fmCreate, fmOpenRead, fmOpenReadWrite };

    // fmCreate creates or truncates the file (EFCreateError on failure); the open modes raise EFOpenError.
    TFileStream(const std::string& nomFichier, TMode mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    void SetSize(int64_t size) override;

    const std::string& NomFichier() const { return FNomFichier; }
    // Pushes what was written to the system (and the disk when asked).
    void Vider(bool surDisque = false);

private:
    enum class Operation { Aucune, Lecture, Ecriture };
    void Basculer(Operation operation);

    std::string FNomFichier;
    std::FILE* FFichier = nullptr;
    Operation FDerniere = Operation::Aucune;
};

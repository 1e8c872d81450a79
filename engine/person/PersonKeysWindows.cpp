/*
 * Computes HMAC-SHA-256 with Windows CNG for MakePersonKeys. Open gets an HMAC SHA-256 provider
 * and a reusable hash object keyed with the secret. Digest hashes the key and finishes, and
 * finishing leaves the object ready for the next key. The secret is kept as a string so that a
 * copy can open its own provider and hash.
 */
#include "engine/person/PersonKeys.h"

#include "classlib/core/Exception.h"

#include <windows.h>

#include <bcrypt.h>

#include <string>

namespace {

// Statuses of zero and above, that is success and informational ones, count as success, as under
// the NT_SUCCESS rule.
bool Succeeded(NTSTATUS status) { return status >= 0; }

// Windows' CNG HMAC: a reusable hash object made once with the secret, each key hashed and
// finished on it, which leaves it ready for the next.
class CngKeys : public PersonKeys {
public:
  explicit CngKeys(std::string_view secret) : secret_(secret) { Open(); }
  CngKeys(const CngKeys& other) : secret_(other.secret_) { Open(); }
  CngKeys& operator=(const CngKeys&) = delete;
  ~CngKeys() override {
    if (hash_ != nullptr) {
      BCryptDestroyHash(hash_);
    }
    if (algorithm_ != nullptr) {
      BCryptCloseAlgorithmProvider(algorithm_, 0);
    }
  }

  std::unique_ptr<PersonKeys> Copy() const override { return std::make_unique<CngKeys>(*this); }

  std::array<unsigned char, 32> Digest(std::string_view key) override {
    std::array<unsigned char, 32> digest{};
    // BCryptHashData only reads the key's bytes; the const_cast is there because its parameter is
    // not const.
    if (!Succeeded(BCryptHashData(hash_, reinterpret_cast<PUCHAR>(const_cast<char*>(key.data())),
                                  static_cast<ULONG>(key.size()), 0)) ||
        !Succeeded(BCryptFinishHash(hash_, digest.data(), static_cast<ULONG>(digest.size()), 0))) {
      throw Exception("Windows failed to compute HMAC-SHA-256");
    }
    return digest;
  }

private:
  void Open() {
    if (!Succeeded(BCryptOpenAlgorithmProvider(&algorithm_, BCRYPT_SHA256_ALGORITHM, nullptr,
                                               BCRYPT_ALG_HANDLE_HMAC_FLAG)) ||
        !Succeeded(BCryptCreateHash(
            algorithm_, &hash_, nullptr, 0, reinterpret_cast<PUCHAR>(secret_.data()),
            static_cast<ULONG>(secret_.size()), BCRYPT_HASH_REUSABLE_FLAG))) {
      throw Exception("Windows cannot compute HMAC-SHA-256");
    }
  }

  std::string secret_;
  BCRYPT_ALG_HANDLE algorithm_ = nullptr;
  BCRYPT_HASH_HANDLE hash_ = nullptr;
};

} // namespace

std::unique_ptr<PersonKeys> MakePersonKeys(std::string_view secret) {
  return std::make_unique<CngKeys>(secret);
}

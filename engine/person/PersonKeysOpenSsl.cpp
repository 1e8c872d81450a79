/*
 * Computes HMAC-SHA-256 through OpenSSL's EVP_MAC interface for MakePersonKeys. The constructor
 * fetches HMAC, makes a context and keys it with SHA-256 and the secret. Copy duplicates that
 * keyed context so another thread has its own. Digest re-initialises the context, feeds it the key
 * and accepts only a 32-byte result. Any step that fails raises Exception.
 */
#include "engine/person/PersonKeys.h"

#include "classlib/core/Exception.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <string>

namespace {

// OpenSSL's HMAC, initialised once with the secret: each key starts again from the secret's
// prepared state instead of hashing the secret anew.
class OpenSslKeys : public PersonKeys {
public:
  explicit OpenSslKeys(std::string_view secret) {
    EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    context_ = mac != nullptr ? EVP_MAC_CTX_new(mac) : nullptr;
    // The context holds its own reference to the fetched algorithm, so the reference from the
    // fetch is released at once.
    EVP_MAC_free(mac);
    // The array is writable because the parameter constructor takes a char pointer. A size of 0
    // lets OpenSSL take the string's own length.
    char digest[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_END};
    if (context_ == nullptr ||
        EVP_MAC_init(context_, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     params) != 1) {
      // Freeing a null context does nothing, so this one call covers a failed fetch as well as a
      // failed init.
      EVP_MAC_CTX_free(context_);
      throw Exception("The system's OpenSSL cannot compute HMAC-SHA-256");
    }
  }
  OpenSslKeys(const OpenSslKeys& other) : context_(EVP_MAC_CTX_dup(other.context_)) {
    if (context_ == nullptr) {
      throw Exception("The system's OpenSSL cannot copy an HMAC-SHA-256 state");
    }
  }
  OpenSslKeys& operator=(const OpenSslKeys&) = delete;
  ~OpenSslKeys() override { EVP_MAC_CTX_free(context_); }

  std::unique_ptr<PersonKeys> Copy() const override { return std::make_unique<OpenSslKeys>(*this); }

  std::array<unsigned char, 32> Digest(std::string_view key) override {
    std::array<unsigned char, 32> digest{};
    std::size_t length = 0;
    // A null key starts again with the secret given first.
    if (EVP_MAC_init(context_, nullptr, 0, nullptr) != 1 ||
        EVP_MAC_update(context_, reinterpret_cast<const unsigned char*>(key.data()), key.size()) !=
            1 ||
        EVP_MAC_final(context_, digest.data(), &length, digest.size()) != 1 || length != 32) {
      throw Exception("The system's OpenSSL failed to compute HMAC-SHA-256");
    }
    return digest;
  }

private:
  EVP_MAC_CTX* context_ = nullptr;
};

} // namespace

std::unique_ptr<PersonKeys> MakePersonKeys(std::string_view secret) {
  return std::make_unique<OpenSslKeys>(secret);
}

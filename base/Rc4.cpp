/*
 * RC4 in place: a fresh key schedule on each call, then the keystream XORed into the buffer byte
 * by byte.
 */
#include "base/Rc4.h"

#include <cstring>

int Rc4Crypt(unsigned char* buffer, int length, const char* key)
{
    if (length <= 0 || !buffer || !key)
        return 0;
    const std::size_t keyLength = std::strlen(key);
    if (keyLength == 0)
        return 0;

    unsigned char s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    unsigned j = 0;
    // Each of the 256 swaps mixes in key byte i modulo the key length, so a short key repeats over
    // the table.
    for (unsigned i = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(key[i % keyLength])) & 0xFF;
        const unsigned char t = s[i];
        s[i] = s[j];
        s[j] = t;
    }

    unsigned i = 0;
    j = 0;
    for (int n = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        const unsigned char t = s[i];
        s[i] = s[j];
        s[j] = t;
        buffer[n] ^= s[(s[i] + s[j]) & 0xFF];
    }
    return length;
}

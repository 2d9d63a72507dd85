// RC4 stream cipher used for the joke data file.
#pragma once

// Applies RC4 in place to the first `length` bytes of `buffer`. The key is the
// zero-terminated text `key`, its characters up to the terminator being the key
// bytes. The state is built anew from the key on every call, so every call
// starts the keystream over. Enciphering and deciphering are the same
// operation. Returns `length`, or 0 when `length` is 0 or negative (or when the
// key is empty, which cannot drive the key schedule; nothing is touched then).
int Rc4Crypt(unsigned char* buffer, int length, const char* key);
inline int Rc4Crypt(char* buffer, int length, const char* key)
{
    return Rc4Crypt(reinterpret_cast<unsigned char*>(buffer), length, key);
}

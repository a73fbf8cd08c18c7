# We write what OpenSSL writes, and read it back: DES files, digest containers and AES files.
set -euo pipefail

declare -A keys=([des]=Harbour-Key [digest]=Harbour-Key [aes]=K34VFiiu0qar9xWICc9PPA==)
des_key=486172626F75722D
aes_key=2B7E151628AED2A6ABF7158809CF4F3C
zeros=00000000000000000000000000000000
# The last is larger than any buffer, and has a tail.
sizes=(0 7 16 1048576 2500003)

commands=()
for size in "${sizes[@]}"; do
  head -c "$size" /dev/zero | openssl enc -aes-128-ctr -K $aes_key -iv $zeros >"$size"
  {
    head -c $((size / 8 * 8)) "$size" | openssl enc -provider legacy -provider default -des-ecb -nopad -K $des_key
    tail -c $((size % 8)) "$size"
  } >"$size.des"
  digest=$(openssl md5 -r "$size.des" | cut -c 1-32)
  printf %s "${digest^^}" | cat - "$size.des" >"$size.digest"
  openssl enc -aes-128-cbc -K $aes_key -iv $zeros -in "$size" -out "$size.aes"

  for format in "${!keys[@]}"; do
    commands+=("encrypt-$format" "${keys[$format]}" "$size" "$size.$format.ours")
    if [[ $size != 0 || $format != aes ]]; then
      commands+=("decrypt-$format" "${keys[$format]}" "$size.$format" "$size.$format.back")
    fi
  done
done

"$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/cipher_tool.exe" "${commands[@]}"

for size in "${sizes[@]}"; do
  for format in "${!keys[@]}"; do
    cmp "$size.$format" "$size.$format.ours"
    if [[ $size != 0 || $format != aes ]]; then cmp "$size" "$size.$format.back"; fi
  done
done

# An AES file that holds nothing decrypts to a failure, which leaves no file.
if "$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/cipher_tool.exe" decrypt-aes "${keys[aes]}" 0.aes 0.aes.back; then
  exit 1
fi
test ! -e 0.aes.back

head -c 64M /dev/urandom >plain

# OpenSSL's own figure is for the bare cipher, without start-up, reading or writing.
openssl speed -provider legacy -provider default -mr -elapsed -seconds 2 -bytes 16384 -evp des-ecb 2>/dev/null |
  awk -F: '/^\+F:/ { print "openssl-des", 64 * 1024 * 1024 / $4 }'

# What we write, zip, unzip, 7z and gzip read, and the other way round.
#
#   interop.sh ours|theirs|unsupported
set -Eeuo pipefail
trap 'echo "failed at line $LINENO" >&2' ERR
export LC_ALL=C.UTF-8

tool() { "$KEELHALL_ROOT/scripts/wine" "$KEELHALL_BIN/archive_tool.exe" "$@"; }

# The answer must be False, not a crash.
refuses() {
  local status=0
  tool "$@" || status=$?
  ((status == 1))
}

same_files() {
  diff -r "$1" "$2"
  [[ $(stat -c %Y "$1/text.txt") == $(stat -c %Y "$2/text.txt") ]]
}

mkdir in
seq 100000 >in/text.txt
gzip -nc in/text.txt >in/dense.bin
: >in/empty
touch -d '2021-03-04 05:06:08' in/text.txt

ours() {
  for password in '' secret; do
    tool zip "a$password.zip" "$password" in/*
    unzip -q -P "$password" "a$password.zip" -d "unzip$password"
    same_files in "unzip$password"
    7z x -bso0 "-p$password" "-o7z$password" "a$password.zip"
    same_files in "7z$password"
  done
  if unzip -tq -P wrong asecret.zip &>/dev/null; then return 1; fi

  # An update keeps the comment, and entries that we could not have written.
  zip -qj -P secret old.zip in/text.txt
  zip -qj -fz -Z bzip2 old.zip in/dense.bin
  echo remark | zip -qz old.zip
  tool zip old.zip '' in/empty
  unzip -q -P secret old.zip -d updated
  same_files in updated
  7z t -bso0 -psecret old.zip
  [[ $(unzip -qz old.zip) == *remark ]]

  head -c -30 a.zip >cut.zip
  tool repair cut.zip repaired
  same_files in repaired
  unzip -tqq cut_fixed.zip

  # A streaming writer's entries keep their data descriptors, which their flag announces.
  zip -qj -fd streamed.zip in/*
  zip -qj -fd -P secret streamed-secret.zip in/*
  head -c -30 streamed.zip >streamed-cut.zip
  head -c -30 streamed-secret.zip >streamed-secret-cut.zip
  tool repair streamed-cut.zip streamed
  same_files in streamed
  refuses repair streamed-secret-cut.zip streamed-secret
  unzip -tqq streamed-cut_fixed.zip
  unzip -tqq -P secret streamed-secret-cut_fixed.zip

  tool gzip in/text.txt text.gz
  gzip -dc text.gz | cmp - in/text.txt
}

theirs() {
  mkdir -p in/void in/sub
  echo below >in/sub/file.txt
  (
    cd in
    zip -qr ../plain.zip .
    echo remark | zip -qz ../plain.zip
    zip -qr0 ../stored.zip .
    zip -qr -P secret ../password.zip .
    zip -qr - . | cat >../descriptors.zip
    zip -qr -fz ../zip64.zip .
    7z a -bso0 -tzip -psecret ../7z.zip .
  )
  for name in plain stored password descriptors zip64 7z; do
    tool unzip $name.zip secret $name
    same_files in $name
  done
  refuses unzip password.zip wrong out

  # Names are GBK unless they are flagged as UTF-8.
  gbk_name=$(iconv -f UTF-8 -t GBK <<<申报.txt)
  touch "$gbk_name" 增值税.txt
  LC_ALL=C zip -q gbk.zip "$gbk_name"
  7z a -bso0 -tzip -mcu utf8.zip 增值税.txt
  tool unzip gbk.zip '' names
  tool unzip utf8.zip '' names
  test -f names/申报.txt -a -f names/增值税.txt

  gzip -9c in/text.txt >text.gz
  tool gunzip text.gz text.txt
  cmp text.txt in/text.txt
  # What "cat a.gz b.gz" makes.
  gzip -1c in/dense.bin | cat text.gz - >two.gz
  tool gunzip two.gz two.txt
  cat in/text.txt in/dense.bin | cmp - two.txt
}

unsupported() {
  zip -qj -Z bzip2 bzip2.zip in/text.txt
  zip -qj -s 64k split.zip in/text.txt in/empty
  7z a -bso0 -tzip -mm=Deflate64 deflate64.zip ./in/text.txt
  7z a -bso0 -tzip -mem=AES256 -psecret aes.zip ./in/text.txt
  mkdir out
  for name in bzip2 split deflate64 aes; do
    refuses unzip $name.zip secret out
    refuses repair $name.zip out
  done
  rmdir out
}

"$1"

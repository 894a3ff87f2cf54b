# The list conversion of yarb2dunq written in awk, as a user might write it
# instead: reads a list file, writes the DUNQ list to standard output and the
# summary to standard error. Run with LC_ALL=C.

# Removes the bytes 0x01 to 0x20 from both ends.
function trim(text) {
  sub(/^[\001- ]+/, "", text)
  sub(/[\001- ]+$/, "", text)
  return text
}

# The next field of the working line `rest`, which it shortens.
function next_field(   mark) {
  mark = index(rest, ">")
  if (mark) rest = substr(rest, mark + 1)
  mark = index(rest, ">")
  return mark ? substr(rest, 1, mark - 1) : ""
}

function drive_part(path,   after_server, after_share) {
  if (length(path) >= 2 && substr(path, 2, 1) == ":") return substr(path, 1, 2)
  if (substr(path, 1, 2) != "\\\\") return ""
  after_server = index(substr(path, 3), "\\")
  if (after_server) {
    after_share = index(substr(path, 3 + after_server), "\\")
    if (after_share) return substr(path, 1, 1 + after_server + after_share)
  }
  if (length(path) > 2 && substr(path, length(path)) == "\\") return substr(path, 1, length(path) - 1)
  return path
}

{
  line = $0
  if (substr(line, 1, 1) == "\032") exit
  ctrl_z = index(line, "\032")
  if (ctrl_z) line = substr(line, 1, ctrl_z - 1)
  gsub(/\r/, "", line)
  mark = index(line, ">")
  if (!mark) next
  tag = toupper(trim(substr(line, 1, mark - 1)))
  rest = line
  if (tag == "CS") {
    servers++
    name = next_field(); root = trim(next_field()); page = trim(next_field())
    drive = drive_part(root)
    printf "Create Server :%s :\r\nRoot Drive : %s :\r\nRoot Directory : %s :\r\nStart Page : \\%s :\r\n\r\n",
      name, substr(drive, 1, 1), drive == "" ? root : substr(root, 3), page
  } else if (tag == "CR" || tag == "CF") {
    if (tag == "CR") { redirects++; label = "Create Redirect : " } else { frames++; label = "Create Frame : " }
    printf "%s%s :\r\n", label, trim(next_field())
    printf "Target Host : %s :\r\n", trim(next_field())
    printf "Target Port : %s :\r\n", trim(next_field())
    printf "Target Page : /%s :\r\n", trim(next_field())
    if (tag == "CF") printf "Frame Title : %s :\r\n", trim(next_field())
    printf "\r\n"
  } else if (tag == "FT") {
    file_types++
    type = substr(line, mark + 1)
    gsub(/>/, ":", type)
    printf "File Type : %s\r\n\r\n", type
  }
}

END {
  printf "Servers - %d\r\nRedirects - %d\r\nFrames - %d\r\nfile types - %d\r\n",
    servers, redirects, frames, file_types > "/dev/stderr"
}

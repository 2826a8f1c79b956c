# Info.json beside the program: values of this build that the program reads at
# run time and never compiles in. Included by Quorvane/app; the info-json test
# includes it on its own from a scratch project.

# A JSON string literal for `value`.
function(qv_json_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

# The version-control lines of Info.json for the checkout at `source_dir`: the
# commit, its branch and whether the working copy had changes; nothing at all
# outside a git checkout (or without git), so the program shows no commit.
function(qv_git_info_lines out source_dir)
  set(lines "")
  find_package(Git QUIET)
  if(GIT_FOUND AND EXISTS "${source_dir}/.git")
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --short=12 HEAD WORKING_DIRECTORY "${source_dir}"
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE commit_failed ERROR_QUIET)
    if(NOT commit_failed)
      execute_process(COMMAND "${GIT_EXECUTABLE}" symbolic-ref --short -q HEAD WORKING_DIRECTORY "${source_dir}"
                      OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      execute_process(COMMAND "${GIT_EXECUTABLE}" status --porcelain --untracked-files=no WORKING_DIRECTORY "${source_dir}"
                      OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      # A new commit or checkout configures again, so the commit shown stays current.
      execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --absolute-git-dir WORKING_DIRECTORY "${source_dir}"
                      OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(EXISTS "${git_dir}/logs/HEAD")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
      endif()
      qv_json_string(commit_json "${commit}")
      string(APPEND lines "  \"QVGitCommit\": ${commit_json},\n")
      # A detached head has no branch: the key is left out.
      if(NOT branch STREQUAL "")
        qv_json_string(branch_json "${branch}")
        string(APPEND lines "  \"QVGitBranch\": ${branch_json},\n")
      endif()
      if(changes STREQUAL "")
        string(APPEND lines "  \"QVGitDirty\": false,\n")
      else()
        string(APPEND lines "  \"QVGitDirty\": true,\n")
      endif()
    endif()
  endif()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Writes `out_file` from the cache values below, the build time (UTC, whole
# seconds; SOURCE_DATE_EPOCH when set, which string(TIMESTAMP) honours) and the
# checkout at `source_dir`.
function(qv_write_info_json out_file source_dir version)
  string(TIMESTAMP QV_INFO_BUILD_DATE "%Y-%m-%dT%H:%M:%SZ" UTC)
  qv_git_info_lines(QV_INFO_GIT_LINES "${source_dir}")
  foreach(pair "SHORT_VERSION;${version}" "BUILD_NUMBER;${QV_BUILD_NUMBER}"
               "YOUTUBE_CLIENT_ID;${QV_YOUTUBE_CLIENT_ID}" "YOUTUBE_CLIENT_SECRET;${QV_YOUTUBE_CLIENT_SECRET}"
               "YOUTUBE_INGEST_HOST;${QV_YOUTUBE_INGEST_HOST}" "FACEBOOK_INGEST_HOST;${QV_FACEBOOK_INGEST_HOST}"
               "TWITCH_INGEST_HOST;${QV_TWITCH_INGEST_HOST}" "PELMORA_BASE_URL;${QV_PELMORA_BASE_URL}"
               "UPDATE_FEED_URL;${QV_UPDATE_FEED_URL}" "BACKEND_URL;${QV_BACKEND_URL}"
               "BACKEND_ANON_KEY;${QV_BACKEND_ANON_KEY}" "PELMORA_TOKEN_PREFIX;${QV_PELMORA_TOKEN_PREFIX}"
               "DROVIK_SERVICE_URL;${QV_DROVIK_SERVICE_URL}" "DROVIK_WEB_SITE;${QV_DROVIK_WEB_SITE}"
               "DROVIK_KEY_PREFIX;${QV_DROVIK_KEY_PREFIX}")
    list(GET pair 0 name)
    list(LENGTH pair count)
    set(value "")
    if(count GREATER 1)
      list(GET pair 1 value)
    endif()
    qv_json_string(QV_INFO_${name} "${value}")
  endforeach()
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Info.json.in" "${out_file}" @ONLY)
endfunction()

Shader "UI-Text" {}
